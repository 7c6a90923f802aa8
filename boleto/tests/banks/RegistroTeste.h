#pragma once
// Shared by the bank tests: a file's bytes, its lines without line ends,
// text read or put at 1-based positions, fields compared by their places,
// the remittance written to a string, the message of what a call raises,
// and the barcode's check digits written from the rule itself, so composed
// barcodes are judged without the code under test.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBancoClass.h"
#include "boleto/core/VozuRegistroCNAB.h"
#include "foundation/runtime/Currency.h"
#include "foundation/runtime/DateTime.h"

namespace vero::boleto::teste {

inline std::string LerArquivo(const std::string& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

inline std::vector<std::string> Linhas(const std::string& texto) {
  std::vector<std::string> linhas;
  std::stringstream ss(texto);
  std::string l;
  while (std::getline(ss, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    linhas.push_back(l);
  }
  return linhas;
}

// Puts text at 1-based position de of the line.
inline void Por(std::string& linha, int de, const std::string& texto) {
  linha.replace(static_cast<size_t>(de - 1), texto.size(), texto);
}

// Characters de to ate (1-based, inclusive) of a line.
inline std::string Pos(const std::string& linha, int de, int ate) {
  return linha.substr(static_cast<size_t>(de - 1), static_cast<size_t>(ate - de + 1));
}

// A title of the component's list with carteira and nosso número, due on
// 2025-03-01 for 300.00: the plain title most bank tests start from.
inline TVozuTitulo* TituloTeste(TVidoZizave& boleto, const std::string& carteira, const std::string& nossoNumero) {
  TVozuTitulo* t = boleto.CriarTituloNaLista();
  t->SetCarteira(carteira);
  t->SetNossoNumero(nossoNumero);
  t->SetVencimento(vero::rtl::EncodeDate(2025, 3, 1));
  t->SetValorDocumento(vero::rtl::Currency::FromDouble(300));
  return t;
}

// The component's titles as the remittance numbered `numero` in one
// layout, named `nome`, written to a string instead of a file.
inline std::string RemessaEmTexto(TVidoZizave& boleto, TVozuLayoutRemessa layout, const std::string& nome,
                                  int numero) {
  std::ostringstream saida;
  boleto.LayoutRemessa = layout;
  boleto.NomeArqRemessa = nome;
  boleto.GerarRemessaStream(numero, saida);
  return saida.str();
}

// The message of what f raises, empty when it raises nothing.
template <class F>
std::string MensagemDoErro(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

// The published vectors of one bank (their bank_code), from the test data.
inline std::vector<nlohmann::json> VetoresDoBanco(const std::string& codigo) {
  std::vector<nlohmann::json> vetores;
  std::ifstream f(std::string(VERO_TESTDATA_DIR) + "/boleto/boleto_vectors.json");
  EXPECT_TRUE(f) << "boleto/boleto_vectors.json";
  if (!f) return vetores;
  for (const auto& v : nlohmann::json::parse(f))
    if (v["bank_code"] == codigo) vetores.push_back(v);
  return vetores;
}

// Today in a numeric format (ddmmyy, ddmmyyyy, yyyymmdd), as the records
// write it.
inline std::string Hoje(const char* formato) { return FormatarData(formato, vero::rtl::Now()); }

inline std::string Brancos(int n) { return std::string(static_cast<size_t>(n), ' '); }
inline std::string Zeros(int n) { return std::string(static_cast<size_t>(n), '0'); }

// Positions as the bank's record layout gives them: first, width, content,
// written out in the test so that a field the writer puts elsewhere fails.
struct CampoPosicao {
  int de, largura;
  std::string esperado;
};
inline void ConferePosicoes(const std::string& linha, size_t tamanho, const std::vector<CampoPosicao>& campos,
                            const std::string& registro) {
  ASSERT_EQ(linha.size(), tamanho) << registro;
  for (const CampoPosicao& c : campos)
    EXPECT_EQ(linha.substr(static_cast<size_t>(c.de - 1), static_cast<size_t>(c.largura)), c.esperado)
        << registro << " " << c.de << "-" << c.de + c.largura - 1;
}

// Digits weighed 2, 3, ... 9, 2, ... from the right, summed.
inline int SomaPesos2a9(const std::string& digitos) {
  int soma = 0, peso = 2;
  for (auto it = digitos.rbegin(); it != digitos.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  return soma;
}

// The barcode's own digit over the 43 others: 11 minus the rest, where 0,
// 10 and 11 give 1.
inline char DigitoGeralBarras(const std::string& barras) {
  const int d = 11 - SomaPesos2a9(barras.substr(0, 4) + barras.substr(5)) % 11;
  return static_cast<char>('0' + ((d == 0 || d > 9) ? 1 : d));
}

// Modulo 11 over that sum: 11 minus the remainder, remainders 0 and 1
// giving 0.
inline int Modulo11(const std::string& digitos) {
  const int resto = SomaPesos2a9(digitos) % 11;
  return resto < 2 ? 0 : 11 - resto;
}

// Modulo 10 with weights 2, 1, ... from the right, products above 9 as the
// sum of their digits; 10 minus the remainder, 10 being 0.
inline char Modulo10(const std::string& campo) {
  int soma = 0, peso = 2;
  for (auto it = campo.rbegin(); it != campo.rend(); ++it) {
    const int p = (*it - '0') * peso;
    soma += p / 10 + p % 10;
    peso = 3 - peso;
  }
  return static_cast<char>('0' + (10 - soma % 10) % 10);
}

}  // namespace vero::boleto::teste
