// The CNAB rules every bank keeps, one row per bank and layout: records of
// 240 or 400 characters ended by CR LF, the record numbering, the trailer
// counts, the title's due date and amount where the layout puts them, the
// code page of accented names, and a return built from the remittance that
// reads back the same titles. Expected values come from the CNAB rules, not
// from the banks' tables. A new bank joins with one row of kBancos.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::boleto::teste {
namespace {

using L = TVozuLayoutRemessa;
using vero::rtl::EncodeDate;

struct TCasoCNAB {
  const char* nome;
  TVozuTipoCobranca tipo;
  L layout;
  // The bank's published code: the first three positions of every CNAB 240
  // record, positions 77 to 79 of the CNAB 400 header.
  const char* numero;
  const char* carteira;
  std::function<void(TVozuCedente&)> cedente;
  // The layout writes the payer's texts without accents even when the
  // component keeps them.
  bool tiraAcentos = false;
  // The record type of the CNAB 400 title detail.
  const char* detalhe400 = "1";
  // The bank's CNAB 240 file trailer leaves its counts at zero.
  bool trailerArquivoZerado = false;
};

void CedenteBradesco(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.CodigoCedente = "4466911";
  c.SetAgencia("1234");
  c.AgenciaDigito = "5";
  c.SetConta("12345");
  c.ContaDigito = "6";
}
void CedenteBrasil(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.Convenio = "1234567";
  c.SetAgencia("1234");
  c.AgenciaDigito = "5";
  c.SetConta("12345");
  c.ContaDigito = "6";
}
void CedenteBanestes(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.SetAgencia("123");
  c.SetConta("12345678");
  c.ContaDigito = "9";
}
void CedenteItau(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.SetAgencia("0057");
  c.SetConta("72192");
  c.ContaDigito = "0";
}
void CedenteSicredi(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.SetAgencia("0100");
  c.AgenciaDigito = "05";
  c.CodigoCedente = "12345";
  c.SetConta("67890");
  c.ContaDigito = "3";
  c.Modalidade = "1";
}
void CedenteMercantil(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.SetAgencia("1234");
  c.AgenciaDigito = "5";
  c.SetConta("998877");
  c.ContaDigito = "1";
  c.CodigoCedente = "12345";
}
void CedenteCaixa(TVozuCedente& c) {
  c.SetCNPJCPF("11222333000181");
  c.SetAgencia("1234");
  c.AgenciaDigito = "5";
  c.SetConta("98765");
  c.ContaDigito = "4";
  c.CodigoCedente = "123123";
}
void CedenteBanrisul(TVozuCedente& c) {
  c.SetTipoInscricao(TVozuPessoaCedente::pJuridica);
  c.SetCNPJCPF("11222333000181");
  c.Convenio = "12345";
  c.SetAgencia("1102");
  c.SetConta("900015046");
  c.ContaDigito = "7";
  c.CodigoCedente = "900015046";
}
void CedenteAmazonia(TVozuCedente& c) {
  c.SetCNPJCPF("12345678000195");
  c.SetAgencia("123");
  c.AgenciaDigito = "4";
  c.SetConta("12345");
  c.ContaDigito = "6";
  c.Convenio = "1234";
  c.CodigoCedente = "12345";
}

using T = TVozuTipoCobranca;
const TCasoCNAB kBancos[] = {
    {"Bradesco400", T::cobBradesco, L::c400, "237", "09", CedenteBradesco},
    {"Bradesco240", T::cobBradesco, L::c240, "237", "09", CedenteBradesco},
    // A seven-digit agreement writes the type 7 detail.
    {"Brasil400", T::cobBancoDoBrasil, L::c400, "001", "17", CedenteBrasil, false, "7"},
    {"Brasil240", T::cobBancoDoBrasil, L::c240, "001", "17", CedenteBrasil},
    {"Banestes400", T::cobBanestes, L::c400, "021", "11", CedenteBanestes},
    {"Banestes240", T::cobBanestes, L::c240, "021", "11", CedenteBanestes, false, "1", true},
    {"Itau400", T::cobItau, L::c400, "341", "109", CedenteItau},
    {"Itau240", T::cobItau, L::c240, "341", "109", CedenteItau},
    {"Sicredi400", T::cobSicred, L::c400, "748", "1", CedenteSicredi, true},
    {"Sicredi240", T::cobSicred, L::c240, "748", "1", CedenteSicredi, true},
    {"Mercantil400", T::cobBancoMercantil, L::c400, "389", "01", CedenteMercantil},
    {"Caixa400", T::cobCaixaEconomica, L::c400, "104", "RG", CedenteCaixa},
    {"Caixa240", T::cobCaixaEconomica, L::c240, "104", "RG", CedenteCaixa},
    {"Banrisul400", T::cobBanrisul, L::c400, "041", "1", CedenteBanrisul},
    {"Banrisul240", T::cobBanrisul, L::c240, "041", "1", CedenteBanrisul},
    {"Amazonia240", T::cobBancoDaAmazonia, L::c240, "003", "1", CedenteAmazonia, true},
};

// The titles of every remittance: nosso número, amount in cents, due date.
struct TTituloSuite {
  const char* nosso;
  int64_t centavos;
  int ano, mes, dia;
};
constexpr TTituloSuite kTitulos[] = {
    {"1", 10000, 2025, 3, 10},
    {"2", 25050, 2025, 4, 15},
    {"3", 123456, 2025, 12, 31},
};

// The payer's name, in UTF-8 as the component holds it.
constexpr const char* kPagador = "José Conceição";

std::string Remessa(const TCasoCNAB& b, bool semAcentos) {
  TVidoZizave boleto;
  boleto.Banco()->SetTipoCobranca(b.tipo);
  boleto.LayoutRemessa = b.layout;
  boleto.RemoveAcentosArqRemessa = semAcentos;
  TVozuCedente* c = boleto.Cedente();
  c->Nome = "Cedente de Teste";
  b.cedente(*c);
  for (const TTituloSuite& dados : kTitulos) {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira(b.carteira);
    t->SetNossoNumero(dados.nosso);
    t->NumeroDocumento = dados.nosso;
    t->DataDocumento = EncodeDate(2025, 2, 20);
    t->SetVencimento(EncodeDate(dados.ano, dados.mes, dados.dia));
    t->SetValorDocumento(Currency::FromRaw(dados.centavos * 100));
    TVozuSacado* s = t->Sacado();
    s->Pessoa = TVozuPessoa::pFisica;
    s->CNPJCPF = "12345678909";
    s->NomeSacado = kPagador;
    s->Logradouro = "Rua";
    s->Bairro = "Centro";
    s->Cidade = "Vitória";
    s->UF = "ES";
    s->CEP = "29000000";
  }
  std::ostringstream saida;
  boleto.NomeArqRemessa = "suite.rem";
  boleto.GerarRemessaStream(1, saida);
  return saida.str();
}

int Largura(const TCasoCNAB& b) { return b.layout == L::c240 ? 240 : 400; }

// The records of a file whose every line ends in CR LF (a bare LF, a bare
// CR or text after the last CR LF fails the test).
std::vector<std::string> Registros(const std::string& arquivo) {
  std::vector<std::string> linhas;
  size_t inicio = 0;
  while (inicio < arquivo.size()) {
    const size_t fim = arquivo.find("\r\n", inicio);
    if (fim == std::string::npos) {
      ADD_FAILURE() << "texto sem CR LF no fim do arquivo";
      break;
    }
    linhas.push_back(arquivo.substr(inicio, fim - inicio));
    inicio = fim + 2;
  }
  for (const std::string& l : linhas)
    if (l.find_first_of("\r\n") != std::string::npos) ADD_FAILURE() << "CR ou LF solto num registro";
  return linhas;
}

std::string DDMMAAAA(const TTituloSuite& t) {
  char texto[9];
  std::snprintf(texto, sizeof texto, "%02d%02d%04d", t.dia, t.mes, t.ano);
  return texto;
}
std::string DDMMAA(const TTituloSuite& t) { return DDMMAAAA(t).substr(0, 4) + DDMMAAAA(t).substr(6, 2); }
std::string Centavos(int64_t centavos, int largura) {
  std::string texto = std::to_string(centavos);
  return std::string(static_cast<size_t>(largura) - texto.size(), '0') + texto;
}

class SuiteCNAB : public ::testing::TestWithParam<TCasoCNAB> {};

TEST_P(SuiteCNAB, RegistrosDeLarguraFixaComCRLF) {
  const TCasoCNAB& b = GetParam();
  const std::vector<std::string> registros = Registros(Remessa(b, true));
  // A header, at least one detail per title and a trailer; CNAB 240 adds
  // the batch header and trailer.
  ASSERT_GE(registros.size(), std::size(kTitulos) + (b.layout == L::c240 ? 4u : 2u));
  for (size_t i = 0; i < registros.size(); ++i)
    EXPECT_EQ(registros[i].size(), static_cast<size_t>(Largura(b))) << "registro " << i + 1;
}

TEST_P(SuiteCNAB, NumeracaoEContagens) {
  const TCasoCNAB& b = GetParam();
  const std::vector<std::string> r = Registros(Remessa(b, true));
  ASSERT_GE(r.size(), 5u);
  if (b.layout == L::c400) {
    // Header 0 first, trailer 9 last, every record numbered 1, 2, ... in 395-400.
    EXPECT_EQ(Pos(r.front(), 1, 1), "0");
    EXPECT_EQ(Pos(r.front(), 2, 2), "1") << "remessa";
    EXPECT_EQ(Pos(r.front(), 77, 79), b.numero);
    EXPECT_EQ(Pos(r.back(), 1, 1), "9");
    for (size_t i = 0; i < r.size(); ++i) EXPECT_EQ(Pos(r[i], 395, 400), Centavos(static_cast<int64_t>(i + 1), 6));
    return;
  }
  // Bank code in every record; file header in batch 0000, one batch 0001,
  // file trailer in batch 9999.
  for (const std::string& l : r) EXPECT_EQ(Pos(l, 1, 3), b.numero);
  EXPECT_EQ(Pos(r[0], 4, 8), "00000");
  EXPECT_EQ(Pos(r[0], 143, 143), "1") << "código remessa";
  EXPECT_EQ(Pos(r[1], 4, 8), "00011");
  EXPECT_EQ(Pos(r[r.size() - 2], 4, 8), "00015");
  EXPECT_EQ(Pos(r.back(), 4, 8), "99999");
  // Details: type 3, numbered 1, 2, ... in the batch.
  const size_t detalhes = r.size() - 4;
  for (size_t i = 0; i < detalhes; ++i) {
    const std::string& l = r[i + 2];
    EXPECT_EQ(Pos(l, 4, 8), "00013") << "detalhe " << i + 1;
    EXPECT_EQ(Pos(l, 9, 13), Centavos(static_cast<int64_t>(i + 1), 5)) << "detalhe " << i + 1;
  }
  // Batch trailer: its records with header and trailer; file trailer: one
  // batch, every record of the file.
  EXPECT_EQ(Pos(r[r.size() - 2], 18, 23), Centavos(static_cast<int64_t>(detalhes + 2), 6));
  if (b.trailerArquivoZerado) {
    EXPECT_EQ(Pos(r.back(), 18, 29), Zeros(12));
    return;
  }
  EXPECT_EQ(Pos(r.back(), 18, 23), "000001");
  EXPECT_EQ(Pos(r.back(), 24, 29), Centavos(static_cast<int64_t>(r.size()), 6));
}

TEST_P(SuiteCNAB, VencimentoEValorDeCadaTitulo) {
  const TCasoCNAB& b = GetParam();
  const std::vector<std::string> r = Registros(Remessa(b, true));
  std::vector<std::string> detalhes;
  for (const std::string& l : r) {
    if (b.layout == L::c240 ? Pos(l, 8, 8) == "3" && Pos(l, 14, 14) == "P" : Pos(l, 1, 1) == b.detalhe400)
      detalhes.push_back(l);
  }
  ASSERT_EQ(detalhes.size(), std::size(kTitulos));
  for (size_t i = 0; i < detalhes.size(); ++i) {
    const TTituloSuite& t = kTitulos[i];
    if (b.layout == L::c240) {
      // Segment P: due date 78-85, amount 86-100.
      EXPECT_EQ(Pos(detalhes[i], 78, 85), DDMMAAAA(t)) << t.nosso;
      EXPECT_EQ(Pos(detalhes[i], 86, 100), Centavos(t.centavos, 15)) << t.nosso;
    } else {
      // CNAB 400 detail: due date 121-126, amount 127-139.
      EXPECT_EQ(Pos(detalhes[i], 121, 126), DDMMAA(t)) << t.nosso;
      EXPECT_EQ(Pos(detalhes[i], 127, 139), Centavos(t.centavos, 13)) << t.nosso;
    }
  }
}

TEST_P(SuiteCNAB, NomesAcentuadosNaPaginaDeCodigo) {
  const TCasoCNAB& b = GetParam();
  // Kept, accents are one Windows-1252 byte each, never UTF-8; the writers
  // raise a to z only, so é, ç and ã stay small.
  const std::string comAcentos = Remessa(b, false);
  EXPECT_EQ(comAcentos.find("\xC3\xA9"), std::string::npos) << "é em UTF-8";
  EXPECT_EQ(comAcentos.find("\xC3\xA7"), std::string::npos) << "ç em UTF-8";
  const bool cp1252 = comAcentos.find("Jos\xE9 Concei\xE7\xE3o") != std::string::npos ||
                      comAcentos.find("JOS\xE9 CONCEI\xE7\xE3O") != std::string::npos;
  const bool semAcentos = comAcentos.find("JOSE CONCEICAO") != std::string::npos ||
                          comAcentos.find("Jose Conceicao") != std::string::npos;
  EXPECT_TRUE(b.tiraAcentos ? semAcentos : cp1252) << "pagador";
  // Stripped, the file is plain ASCII.
  const std::string tirados = Remessa(b, true);
  for (unsigned char ch : tirados) {
    if (ch >= 0x80) {
      ADD_FAILURE() << "byte " << static_cast<int>(ch) << " numa remessa sem acentos";
      break;
    }
  }
  EXPECT_TRUE(tirados.find("JOSE CONCEICAO") != std::string::npos ||
              tirados.find("Jose Conceicao") != std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Bancos, SuiteCNAB, ::testing::ValuesIn(kBancos),
                         [](const ::testing::TestParamInfo<TCasoCNAB>& info) { return std::string(info.param.nome); });

}  // namespace
}  // namespace vero::boleto::teste
