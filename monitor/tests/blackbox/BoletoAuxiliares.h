#pragma once
// What the black-box boleto tests do alike: a command and its answer, the
// printed PDF read back, check digits, the typed line from a barcode,
// fixed-width record fields, a file's CR LF records, the assignor and title
// INI texts, the validator's verdict, and CNAB 240 and 400 settlement
// returns made from a remittance.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "Monitor.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {

// The answer, or "(sem resposta)" when none comes in two minutes.
inline std::string Pedir(Cliente& c, const std::string& comando) {
  c.Comando(comando);
  return c.Resposta(120000ms).value_or("(sem resposta)");
}

// The PDF's text as pdftotext reads it, each run of blanks one space.
inline std::string TextoDoPDF(vero::testsupport::TToolSandbox& box, const std::string& pdf) {
  return std::regex_replace(box.Run("pdftotext '" + pdf + "' -").output, std::regex("[ \t\r\n]+"), " ");
}

// What zbarimg reads on the first page drawn at 300 dpi.
inline std::string BarrasDoPDF(vero::testsupport::TToolSandbox& box, const std::string& pdf) {
  box.Run("pdftoppm -r 300 -png -singlefile -f 1 -l 1 '" + pdf + "' '" + box.Path("pg") + "'");
  return box.Run("zbarimg --nodbus -q '" + box.Path("pg.png") + "'").output;
}

// Weights 2 to the last weight from the right, summed, modulo 11.
inline int Resto11(const std::string& s, int ultimoPeso) {
  int soma = 0, peso = 2;
  for (auto it = s.rbegin(); it != s.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == ultimoPeso ? 2 : peso + 1;
  }
  return soma % 11;
}

inline int Modulo10(const std::string& s) {
  int soma = 0, peso = 2;
  for (auto it = s.rbegin(); it != s.rend(); ++it) {
    const int p = (*it - '0') * peso;
    soma += p / 10 + p % 10;
    peso = peso == 2 ? 1 : 2;
  }
  return (10 - soma % 10) % 10;
}

inline std::string Linha(const std::string& barras) {
  auto campo = [](const std::string& s) {
    const std::string d = s + std::to_string(Modulo10(s));
    return d.substr(0, 5) + "." + d.substr(5);
  };
  return campo(barras.substr(0, 4) + barras.substr(19, 5)) + " " + campo(barras.substr(24, 10)) + " " +
         campo(barras.substr(34, 10)) + " " + barras.substr(4, 1) + " " + barras.substr(5, 14);
}

inline void Por(std::string& linha, int de, const std::string& texto) {
  linha.replace(static_cast<size_t>(de - 1), texto.size(), texto);
}

inline std::string Pos(const std::string& linha, int de, int ate) {
  return linha.substr(static_cast<size_t>(de - 1), static_cast<size_t>(ate - de + 1));
}

// The records of a file, each ended by CR LF, whatever their widths.
inline std::vector<std::string> RegistrosCRLF(const std::string& arquivo) {
  std::vector<std::string> linhas;
  for (size_t p = 0; p < arquivo.size();) {
    const size_t fim = arquivo.find("\r\n", p);
    EXPECT_NE(fim, std::string::npos) << "linha " << linhas.size() << " sem CR LF";
    if (fim == std::string::npos) break;
    linhas.push_back(arquivo.substr(p, fim - p));
    p = fim + 2;
  }
  return linhas;
}

inline std::vector<std::string> Registros(const std::string& arquivo, size_t largura) {
  const std::vector<std::string> linhas = RegistrosCRLF(arquivo);
  for (size_t i = 0; i < linhas.size(); ++i) EXPECT_EQ(linhas[i].size(), largura) << "linha " << i + 1;
  return linhas;
}

inline std::string Sequencia(int n) {
  const std::string texto = std::to_string(n);
  return std::string(5 - texto.size(), '0') + texto;
}

// A CNAB 240 return: the headers as sent (the file's return code), a
// segment T and U for each segment P, the trailers.
inline std::string Retorno240(const std::vector<std::string>& r) {
  std::string texto;
  int sequencia = 0;
  for (const std::string& l : r) {
    const std::string tipo = Pos(l, 8, 8);
    if (tipo == "0") {
      std::string h = l;
      Por(h, 143, "2");
      texto += h + "\r\n";
    } else if (tipo == "3" && Pos(l, 14, 14) == "P") {
      std::string t(240, ' '), u(240, ' ');
      Por(t, 1, Pos(l, 1, 8) + Sequencia(++sequencia));
      Por(t, 14, "T 06");
      Por(t, 18, Pos(l, 18, 58));
      Por(t, 59, Pos(l, 63, 77));
      Por(t, 74, Pos(l, 78, 100));
      Por(t, 106, Pos(l, 196, 220));
      Por(t, 199, std::string(15, '0'));
      Por(u, 1, Pos(l, 1, 8) + Sequencia(++sequencia));
      Por(u, 14, "U 06");
      Por(u, 18, std::string(60, '0'));
      Por(u, 78, Pos(l, 86, 100) + Pos(l, 86, 100) + std::string(30, '0'));
      Por(u, 138, "21032026" "22032026");
      texto += t + "\r\n" + u + "\r\n";
    } else if (tipo == "1" || tipo == "5" || tipo == "9") {
      texto += l + "\r\n";
    }
  }
  return texto;
}

// The barcode of the title of TituloINI: bank and currency, the general
// digit, the factor of 2026-03-20 and 250.00, then the free field.
inline std::string BarrasDoTitulo(const std::string& bancoMoeda, const std::string& livre) {
  using namespace std::chrono;
  const long dias = (sys_days(year{2026} / March / 20) - sys_days(year{2000} / July / 3)).count();
  const std::string semDigito = bancoMoeda + std::to_string(dias % 9000 + 1000) + "0000025000" + livre;
  const int g = 11 - Resto11(semDigito, 9);
  return semDigito.substr(0, 4) + std::to_string((g == 0 || g > 9) ? 1 : g) + semDigito.substr(4);
}

// Weights 2 to 7, modulo 11: remainder 1 gives P, remainder 0 gives 0.
inline std::string DigitoModulo11ComP(const std::string& base) {
  const int r = Resto11(base, 7);
  return r == 1 ? "P" : std::to_string(r == 0 ? 0 : 11 - r);
}

// One title due 20/03/2026 for 250,00, nosso número 77; `extra` are keys
// put after its species.
inline std::string TituloINI(const std::string& carteira, const std::string& numeroDocumento = "NF77",
                             const std::string& extra = "") {
  return "[Titulo1]\r\nCarteira=" + carteira +
         "\r\nDataDocumento=01/03/2026\r\nDataProcessamento=01/03/2026\r\nVencimento=20/03/2026\r\n"
         "ValorDocumento=250,00\r\nNumeroDocumento=" + numeroDocumento +
         "\r\nSeuNumero=SEU77\r\nNossoNumero=77\r\nEspecie=DM\r\n" + extra +
         "Sacado.NomeSacado=Pagador Vero\r\nSacado.CNPJCPF=12345678909\r\nSacado.Pessoa=0\r\n"
         "Sacado.Logradouro=Av Brasil\r\nSacado.Numero=200\r\nSacado.Bairro=Jardim\r\nSacado.Cidade=Campinas\r\n"
         "Sacado.UF=SP\r\nSacado.CEP=13010000\r\n";
}

// The assignor "Cedente Vero" with the bank's own keys (`cedente`), its
// account section's keys and the bank section's.
inline std::string CedenteINI(const std::string& cedente, const std::string& conta, const std::string& banco) {
  return "[Cedente]\r\nNome=Cedente Vero\r\nCNPJCPF=11222333000181\r\nTipoInscricao=1\r\n" + cedente +
         "Logradouro=Rua das Flores\r\nNumeroRes=10\r\nBairro=Centro\r\nCidade=Campinas\r\nUF=SP\r\n"
         "CEP=13000000\r\n[Conta]\r\n" + conta + "[Banco]\r\n" + banco;
}

// The barcode and its line as the external validator judges them. Fatal
// when the validator is not installed: wrap in ASSERT_NO_FATAL_FAILURE.
inline void JulgarBarras(vero::testsupport::TToolSandbox& box, const std::string& barras) {
  const std::string juiz = std::string(VERO_SOURCE_DIR) + "/testsupport/juiz-boleto";
  ASSERT_TRUE(std::filesystem::exists(juiz + "/node_modules/boleto-brasileiro-validator"))
      << "scripts/install-test-deps.sh installs the validator";
  EXPECT_EQ(box.Run("node '" + juiz + "/validar.js' " + barras + " '" + Linha(barras) + "'").output, "ok\nok\n")
      << barras;
}

// The title printed to <home>pdf/titulo.pdf: zbarimg reads the barcode,
// pdftotext finds the line and each of `textos`. Fatal when no PDF is
// written: wrap in ASSERT_NO_FATAL_FAILURE.
inline void ConferirPDF(Cliente& c, vero::testsupport::TToolSandbox& box, const std::string& home,
                        const std::string& barras, const std::vector<std::string>& textos = {}) {
  std::filesystem::create_directories(home + "pdf");
  EXPECT_EQ(Pedir(c, "BOLETO.SetDiretorioArquivo(" + home + "pdf,titulo.pdf)"), Ok(""));
  EXPECT_EQ(Pedir(c, "BOLETO.GerarPDF"), Ok(""));
  const std::string pdf = home + "pdf/titulo.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string texto = TextoDoPDF(box, pdf);
  EXPECT_NE(texto.find(Linha(barras)), std::string::npos) << texto;
  for (const std::string& impresso : textos) EXPECT_NE(texto.find(impresso), std::string::npos) << impresso << "\n" << texto;
  EXPECT_EQ(BarrasDoPDF(box, pdf), "I2/5:" + barras + "\n");
}

// LerRetorno's answer holds one title, with this nosso número and kind.
// Fatal when the answer is no "OK: ": wrap in ASSERT_NO_FATAL_FAILURE.
inline void ConferirTituloLido(const std::string& lido, const std::string& nosso, const std::string& ocorrencia) {
  ASSERT_TRUE(lido.starts_with("OK: \r\n")) << lido;
  EXPECT_EQ(lido.find("[TITULO2]"), std::string::npos) << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "NossoNumero"), nosso) << lido;
  EXPECT_EQ(ValorIni(lido.substr(6), "TITULO1", "CodTipoOcorrencia"), ocorrencia) << lido;
}

// A CNAB 400 return of the remittance: "02RETORNO" in the header, each
// detail settled (06) on 21/03/26 at 109-116, the document at 117-126, due
// date and amount at 147-165, zeros at 166-253 and 267-292 and the amount
// at 254-266. Then `cabecalho` and `detalhe` (given the remittance's record)
// put what each bank has at its own places; the trailer goes as sent.
inline std::string Retorno400Liquidado(
    const std::vector<std::string>& r, const std::function<void(std::string&)>& cabecalho,
    const std::function<void(std::string& linha, const std::string& remessa)>& detalhe) {
  std::string texto;
  for (size_t i = 0; i < r.size(); ++i) {
    std::string l = r[i];
    if (i == 0) {
      Por(l, 1, "02RETORNO");
      cabecalho(l);
    }
    if (i > 0 && i + 1 < r.size()) {
      const std::string& remessa = r[i];
      Por(l, 109, "06" "210326");
      Por(l, 117, Pos(remessa, 111, 120));
      Por(l, 147, Pos(remessa, 121, 139));
      Por(l, 166, std::string(88, '0'));
      Por(l, 254, Pos(remessa, 127, 139));
      Por(l, 267, std::string(26, '0'));
      detalhe(l, remessa);
    }
    texto += l + "\r\n";
  }
  return texto;
}

}  // namespace vero::monitor::caixapreta
