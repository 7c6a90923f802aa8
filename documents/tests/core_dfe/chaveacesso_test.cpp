#include "documents/core/dfe/ChaveAcesso.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "testsupport/AmostrasDFe.h"
#include "documents/core/dfe/vknUtil.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::documents {
namespace {

using testes::Elemento;
using vero::rtl::EncodeDate;

std::string Primeiro(const std::string& xml, std::initializer_list<const char*> nomes) {
  for (const char* nome : nomes) {
    std::string v = Elemento(xml, nome);
    if (!v.empty()) return v;
  }
  return std::string();
}

std::string CNPJEmitente(const std::string& xml) {
  static const std::regex re("<emit>\\s*<CNPJ>([0-9A-Z]+)</CNPJ>");
  std::smatch m;
  return std::regex_search(xml, m, re) ? m[1].str() : std::string();
}

// A key of 43 characters completed with its check digit.
std::string ComDigito(const std::string& chave43) {
  int d = 0;
  EXPECT_TRUE(CalcularDigitoChaveAcesso(d, chave43)) << chave43;
  return chave43 + std::to_string(d);
}

// Documents the tax authority authorised (cStat 100 in their protocol)
// whose key, emitter and check digit were left as issued: their keys were
// accepted by the authority, so they judge the digit, the validation and
// the builder from outside.
TEST(ChaveAcesso, AuthorisedSampleKeysAreValidAndRebuiltFromTheirFields) {
  int conferidas = 0;
  std::set<std::string> vistas;
  for (const auto& linha : testes::LerIndice()) {
    if (linha.at("has_prot") != "True" || linha.at("cStat").rfind("100", 0) != 0) continue;
    const std::string xml = testes::LerArquivo(testes::PastaAmostras() + linha.at("path"));
    const std::string chave = Elemento(xml, "chNFe");
    static const std::regex reId("<infNFe[^>]*Id=\"NFe([0-9]{44})\"");
    std::smatch m;
    if (chave.size() != 44 || !std::regex_search(xml, m, reId) || m[1].str() != chave) continue;
    if (CNPJEmitente(xml) != chave.substr(6, 14) || Elemento(xml, "cDV") != chave.substr(43)) continue;
    if (!vistas.insert(chave).second) continue;
    SCOPED_TRACE(linha.at("path"));
    ++conferidas;

    int digito = -1;
    EXPECT_TRUE(CalcularDigitoChaveAcesso(digito, chave.substr(0, 43)));
    EXPECT_EQ(std::to_string(digito), Elemento(xml, "cDV"));
    EXPECT_TRUE(ValidarChaveAcesso(chave));
    EXPECT_TRUE(ValidarChaveAcesso("NFe" + chave));
    EXPECT_TRUE(vknUtil::ChaveAcessoValida(chave));

    const int cUF = std::stoi(Elemento(xml, "cUF"));
    const int modelo = std::stoi(Elemento(xml, "mod"));
    const int serie = std::stoi(Elemento(xml, "serie"));
    const int numero = std::stoi(Elemento(xml, "nNF"));
    const int tpEmis = std::stoi(Elemento(xml, "tpEmis"));
    const int cNF = std::stoi(Elemento(xml, "cNF"));
    EXPECT_EQ(ExtrairUFChaveAcesso(chave), cUF);
    EXPECT_EQ(ExtrairModeloChaveAcesso(chave), Elemento(xml, "mod"));
    EXPECT_EQ(ExtrairSerieChaveAcesso(chave), serie);
    EXPECT_EQ(ExtrairNumeroChaveAcesso(chave), numero);
    EXPECT_EQ(ExtrairTipoEmissaoChaveAcesso(chave), tpEmis);
    EXPECT_EQ(ExtrairCodigoChaveAcesso(chave), cNF);
    EXPECT_EQ(ExtrairDigitoChaveAcesso("NFe" + chave), digito);
    EXPECT_EQ(ExtrairCNPJCPFChaveAcesso(chave), CNPJEmitente(xml));
    EXPECT_EQ(vknUtil::ExtrairNumeroChaveAcesso(chave), numero);

    const std::string emissao = Primeiro(xml, {"dhEmi", "dEmi"});
    const auto data = EncodeDate(std::stoi(emissao.substr(0, 4)), std::stoi(emissao.substr(5, 2)),
                                 std::stoi(emissao.substr(8, 2)));
    EXPECT_EQ(MontarChaveAcesso(cUF, data, CNPJEmitente(xml), serie, numero, tpEmis, cNF, modelo), chave);
  }
  EXPECT_GE(conferidas, 15);
}

// Keys in the identifiers of NF-e, CT-e, MDF-e and CF-e samples whose own
// fields agree with the layout: every extraction gives the document's field.
TEST(ChaveAcesso, ExtractionsGiveTheFieldsOfTheSampleDocuments) {
  int conferidas = 0;
  std::vector<std::string> arquivos;
  for (const auto& linha : testes::LerIndice())
    if (linha.at("skeleton_from_xsd") != "True") arquivos.push_back(testes::PastaAmostras() + linha.at("path"));
  arquivos.push_back(std::string(VERO_TESTDATA_DIR) +
                     "/sat-cfe/base4sistemas+satcfe/tests/data/enviardadosvenda/cfe-autorizado.xml");
  std::set<std::string> vistas;
  for (const auto& arquivo : arquivos) {
    const std::string xml = testes::LerArquivo(arquivo);
    static const std::regex reId("<inf(NFe|CTe|Cte|MDFe|CFe)[^>]*Id=\"([A-Za-z]+)([0-9]{44})\"");
    std::smatch m;
    if (!std::regex_search(xml, m, reId)) continue;
    const std::string chave = m[3].str();
    const std::string prefixada = m[2].str() + chave;
    if (!vistas.insert(chave).second) continue;
    SCOPED_TRACE(arquivo);
    const std::string modelo = Elemento(xml, "mod");
    const bool sat = modelo == "59";
    const std::string numero = sat ? Elemento(xml, "nCFe") : Primeiro(xml, {"nNF", "nCT", "nMDF"});
    const std::string serie = sat ? Elemento(xml, "nserieSAT") : Elemento(xml, "serie");
    const std::string codigo = Primeiro(xml, {"cNF", "cCT", "cMDF"});
    const std::string tpEmis = sat ? "0" : Elemento(xml, "tpEmis");
    const std::string emitente = CNPJEmitente(xml);
    // Anonymised samples whose fields no longer match their key (as the
    // layout places them) are left out.
    auto igual = [&](const std::string& campo, size_t pos, size_t tam) {
      return !campo.empty() && std::stoll(campo) == std::stoll(chave.substr(pos - 1, tam));
    };
    const bool confere =
        igual(Elemento(xml, "cUF"), 1, 2) && modelo == chave.substr(20, 2) && igual(Elemento(xml, "cDV"), 44, 1) &&
        (sat ? igual(serie, 23, 9) && igual(numero, 32, 6) && igual(codigo, 38, 6)
             : igual(serie, 23, 3) && igual(numero, 26, 9) && igual(tpEmis, 35, 1) && igual(codigo, 36, 8)) &&
        (emitente.empty() || emitente == chave.substr(6, 14));
    if (!confere) continue;
    ++conferidas;
    EXPECT_EQ(ExtrairUFChaveAcesso(prefixada), std::stoi(Elemento(xml, "cUF")));
    EXPECT_EQ(ExtrairModeloChaveAcesso(prefixada), modelo);
    EXPECT_EQ(ExtrairSerieChaveAcesso(prefixada), std::stoi(serie));
    EXPECT_EQ(ExtrairNumeroChaveAcesso(prefixada), std::stoi(numero));
    EXPECT_EQ(ExtrairTipoEmissaoChaveAcesso(prefixada), std::stoi(tpEmis));
    EXPECT_EQ(ExtrairCodigoChaveAcesso(prefixada), std::stoi(codigo));
    EXPECT_EQ(ExtrairDigitoChaveAcesso(prefixada), std::stoi(Elemento(xml, "cDV")));
    if (!emitente.empty()) {
      EXPECT_EQ(ExtrairCNPJCPFChaveAcesso(prefixada), emitente);
    }
  }
  EXPECT_GE(conferidas, 20);
}

TEST(ChaveAcesso, InvalidKeys) {
  // A valid key (an authorised NF-e) and variations that each break one rule.
  const std::string valida = "35180834128745000152550010000474281920007498";
  ASSERT_TRUE(ValidarChaveAcesso(valida));
  struct Caso {
    const char* nome;
    std::string chave;
  };
  const Caso casos[] = {
      {"43 characters", valida.substr(0, 43)},
      {"45 characters", valida + "1"},
      {"wrong check digit", valida.substr(0, 43) + "9"},
      {"State 99", ComDigito("99" + valida.substr(2, 41))},
      {"month 13", ComDigito("3518" "13" + valida.substr(6, 37))},
      {"month 00", ComDigito("3518" "00" + valida.substr(6, 37))},
      {"bad CNPJ", ComDigito(valida.substr(0, 6) + "34128745000153" + valida.substr(20, 23))},
      {"empty", ""},
      {"no digits", "NFe"},
  };
  for (const auto& c : casos) {
    EXPECT_FALSE(ValidarChaveAcesso(c.chave)) << c.nome;
    EXPECT_FALSE(vknUtil::ChaveAcessoValida(c.chave)) << c.nome;
  }
}

TEST(ChaveAcesso, AlphanumericIssuerIsValuedWithLetterValues) {
  // The published example of an alphanumeric CNPJ.
  const std::string chave = MontarChaveAcesso(35, EncodeDate(2026, 7, 1), "12.ABC.345/01DE-35", 1, 10, 1, 12345678, 55);
  EXPECT_EQ(chave.substr(6, 14), "12ABC34501DE35");
  int d = -1;
  ASSERT_TRUE(CalcularDigitoChaveAcesso(d, chave.substr(0, 43)));
  // Letters weigh their code minus 48: worked out by hand from the weights.
  int soma = 0;
  const std::string pesos = "4329876543298765432987654329876543298765432";
  for (size_t i = 0; i < 43; ++i) soma += (chave[i] - 48) * (pesos[i] - '0');
  EXPECT_EQ(d, soma % 11 < 2 ? 0 : 11 - soma % 11);
  EXPECT_EQ(chave.back(), '0' + d);
  EXPECT_TRUE(ValidarChaveAcesso(chave));
  EXPECT_TRUE(ValidarChaveAcesso("NFe" + chave));
  EXPECT_FALSE(vknUtil::ChaveAcessoValida(chave));
}

TEST(ChaveAcesso, IssuerIsCPFOrCNPJByModelSeriesAndEmissionType) {
  const std::string cnpj = "34128745000152";
  const std::string cpf = "52998224725";
  struct Caso {
    int modelo, serie, tpEmis;
    const char* documento;
    size_t tamanho;
  };
  const Caso casos[] = {
      {55, 1, 1, "34128745000152", 14},  {55, 920, 1, "00052998224725", 11}, {65, 910, 1, "00052998224725", 11},
      {55, 969, 1, "00052998224725", 11}, {55, 970, 1, "34128745000152", 14}, {57, 920, 1, "34128745000152", 14},
      {57, 1, 3, "00052998224725", 11},  {58, 920, 1, "00052998224725", 11}, {58, 910, 1, "34128745000152", 14},
      {67, 920, 1, "34128745000152", 14},
  };
  for (const auto& c : casos) {
    const std::string chave =
        MontarChaveAcesso(35, EncodeDate(2024, 3, 5), c.documento, c.serie, 123, c.tpEmis, 12345678, c.modelo);
    const std::string esperado = c.tamanho == 11 ? cpf : cnpj;
    EXPECT_EQ(ExtrairCNPJCPFChaveAcesso(chave), esperado) << c.modelo << " " << c.serie;
    EXPECT_TRUE(ValidarChaveAcesso(chave)) << chave;
    EXPECT_EQ(vknUtil::ExtrairCNPJCPFChaveAcesso(chave), esperado);
  }
  // A contingency NF-e (type 3) tells the CPF by the digit at position 30:
  // the number's fifth digit.
  const std::string comCPF = MontarChaveAcesso(35, EncodeDate(2024, 3, 5), cpf, 1, 20000, 3, 12345678, 55);
  ASSERT_EQ(comCPF[29], '2');
  EXPECT_EQ(ExtrairCNPJCPFChaveAcesso(comCPF), cpf);
  const std::string comCNPJ = MontarChaveAcesso(35, EncodeDate(2024, 3, 5), cnpj, 1, 10000, 3, 12345678, 55);
  EXPECT_EQ(ExtrairCNPJCPFChaveAcesso(comCNPJ), cnpj);
}

TEST(ChaveAcesso, MontarWritesEachFieldAtItsWidth) {
  const auto data = EncodeDate(2024, 3, 5);
  const std::string chave = MontarChaveAcesso(35, data, "34.128.745/0001-52", 1, 47428, 1, 12345678, 55);
  EXPECT_EQ(chave.substr(0, 43), "3524033412874500015255001000047428112345678");
  EXPECT_EQ(chave.size(), 44u);
  // A CPF of 11 digits enters behind three zeros.
  EXPECT_EQ(MontarChaveAcesso(35, data, "529.982.247-25", 1, 1, 1, 12345678, 55).substr(6, 14), "00052998224725");
  // Codes below -1 are written as zeros.
  EXPECT_EQ(MontarChaveAcesso(35, data, "34128745000152", 1, 1, 1, -7, 55).substr(35, 8), "00000000");
  // A site code takes position 36 and leaves the code seven wide.
  const std::string site = MontarChaveAcesso(35, data, "34128745000152", 1, 1, 1, 1234567, 62, 4);
  EXPECT_EQ(site.substr(35, 8), "41234567");
  EXPECT_EQ(ExtrairCodigoChaveAcesso(site), 1234567);
  EXPECT_TRUE(ValidarChaveAcesso(site));
}

// A field outside its place would shift the rest of the key ("-" inside, a
// 45-character key); each is refused by name, and the last value that fits
// still builds a 44-character key.
TEST(ChaveAcesso, MontarRefusesAFieldThatDoesNotFit) {
  struct Caso {
    int uf, serie, numero, tpEmis, codigo, modelo, site;
    const char* campo;  // empty: the key is built
  };
  const Caso casos[] = {
      {35, -1, 1, 1, 12345678, 57, -1, "Série"},
      {35, 1000, 1, 1, 12345678, 57, -1, "Série"},
      {35, 999, 1, 1, 12345678, 57, -1, ""},
      {35, 1, -5, 1, 12345678, 55, -1, "Número"},
      {35, 1, 1000000000, 1, 12345678, 55, -1, "Número"},
      {35, 1, 999999999, 1, 12345678, 55, -1, ""},
      {35, 1, 1, 1, 100000000, 55, -1, "Código numérico"},
      {35, 1, 1, 1, 99999999, 55, -1, ""},
      {35, 1, 1, 1, 12345678, 62, 4, "Código numérico"},
      {35, 1, 1, 1, 1234567, 62, 10, "Código do site"},
      {35, 1, 1, 10, 12345678, 55, -1, "Tipo de emissão"},
      {35, 1, 1, -1, 12345678, 55, -1, "Tipo de emissão"},
      {350, 1, 1, 1, 12345678, 55, -1, "UF"},
      {35, 1, 1, 1, 12345678, 100, -1, "Modelo"},
  };
  for (const Caso& c : casos) {
    const auto montar = [&] {
      return MontarChaveAcesso(c.uf, EncodeDate(2026, 2, 10), "11222333000181", c.serie, c.numero, c.tpEmis,
                               c.codigo, c.modelo, c.site);
    };
    if (*c.campo == '\0') {
      const std::string chave = montar();
      EXPECT_EQ(chave.size(), 44u) << chave;
      EXPECT_TRUE(ValidarChaveAcesso(chave)) << chave;
      continue;
    }
    try {
      const std::string chave = montar();
      ADD_FAILURE() << c.campo << ": built " << chave;
    } catch (const vero::rtl::EArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.Message().rfind(std::string(c.campo) + " ", 0), 0u) << e.Message();
      EXPECT_NE(e.Message().find("não cabe na chave de acesso"), std::string::npos) << e.Message();
    }
  }
}

TEST(ChaveAcesso, MontarDrawsAUsableCodeForZeroAndMinusOne) {
  for (int codigo : {0, -1}) {
    for (int i = 0; i < 200; ++i) {
      const int numero = 12345678;
      const std::string chave =
          MontarChaveAcesso(35, EncodeDate(2024, 3, 5), "34128745000152", 1, numero, 1, codigo, 55);
      const int sorteado = ExtrairCodigoChaveAcesso(chave);
      EXPECT_TRUE(ValidarCodigoDFe(sorteado, numero, 8)) << sorteado;
      EXPECT_TRUE(ValidarChaveAcesso(chave));
    }
  }
  // With a site code the draw fits the seven-digit field.
  for (int i = 0; i < 200; ++i) {
    const std::string chave =
        MontarChaveAcesso(35, EncodeDate(2024, 3, 5), "34128745000152", 1, 1234567, 1, 0, 99, 1);
    EXPECT_TRUE(ValidarCodigoDFe(ExtrairCodigoChaveAcesso(chave), 1234567, 7));
  }
}

TEST(ChaveAcesso, CodeRulesForSevenAndEightDigits) {
  const int proibidos8[] = {0,        11111111, 22222222, 33333333, 44444444, 55555555, 66666666,
                            77777777, 88888888, 99999999, 12345678, 23456789, 34567890, 45678901,
                            56789012, 67890123, 78901234, 89012345, 90123456, 1234567};
  const int proibidos7[] = {0,       1111111, 2222222, 3333333, 4444444, 5555555, 6666666,
                            7777777, 8888888, 9999999, 1234567, 2345678, 3456789, 4567890,
                            5678901, 6789012, 7890123, 8901234, 9012345, 123456};
  for (int c : proibidos8) EXPECT_FALSE(ValidarCodigoDFe(c, 1, 8)) << c;
  for (int c : proibidos7) EXPECT_FALSE(ValidarCodigoDFe(c, 1, 7)) << c;
  // Each width has its own list.
  EXPECT_TRUE(ValidarCodigoDFe(1111111, 1, 8));
  EXPECT_TRUE(ValidarCodigoDFe(11111111, 1, 7));
  EXPECT_FALSE(ValidarCodigoDFe(47428, 47428, 8));
  EXPECT_TRUE(ValidarCodigoDFe(47429, 47428, 8));
  EXPECT_THROW(ValidarCodigoDFe(1, 2, 6), vero::rtl::EArgumentOutOfRangeException);
  EXPECT_THROW(GerarCodigoDFe(1, 9), vero::rtl::EArgumentOutOfRangeException);

  std::set<int> distintos;
  for (int i = 0; i < 300; ++i) {
    const int c8 = GerarCodigoDFe(5, 8);
    EXPECT_GE(c8, 0);
    EXPECT_LT(c8, 99999999);
    EXPECT_TRUE(ValidarCodigoDFe(c8, 5, 8));
    const int c7 = GerarCodigoDFe(5, 7);
    EXPECT_LT(c7, 9999999);
    EXPECT_TRUE(ValidarCodigoDFe(c7, 5, 7));
    distintos.insert(c8);
  }
  // 300 draws out of a hundred million: repeats would mean a broken source.
  EXPECT_GT(distintos.size(), 295u);
}

TEST(ChaveAcesso, ModelVariantsOfTheExtractions) {
  // A real CF-e of a SAT device: serial 900004019, CF-e 21, code 513340.
  const std::string cfe = "CFe35150708723218000186599000040190000215133408";
  EXPECT_EQ(ExtrairModeloChaveAcesso(cfe), "59");
  EXPECT_EQ(ExtrairSerieChaveAcesso(cfe), 900004019);
  EXPECT_EQ(ExtrairNumeroChaveAcesso(cfe), 21);
  EXPECT_EQ(ExtrairTipoEmissaoChaveAcesso(cfe), 0);
  EXPECT_EQ(ExtrairCodigoChaveAcesso(cfe), 513340);
  EXPECT_EQ(ExtrairDigitoChaveAcesso(cfe), 8);
  EXPECT_EQ(ExtrairCNPJCPFChaveAcesso(cfe), "08723218000186");
  EXPECT_TRUE(ValidarChaveAcesso(cfe));
  EXPECT_EQ(vknUtil::ExtrairNumeroChaveAcesso(cfe), 21);
  EXPECT_EQ(vknUtil::ExtrairSerieChaveAcesso(cfe), 900004019);

  for (int modelo : {62, 66, 99}) {
    const std::string chave =
        MontarChaveAcesso(35, EncodeDate(2024, 3, 5), "34128745000152", 2, 77, 1, 7654321, modelo, 3);
    EXPECT_EQ(ExtrairCodigoChaveAcesso(chave), 7654321) << modelo;
    EXPECT_EQ(ExtrairTipoEmissaoChaveAcesso(chave), 1);
    EXPECT_EQ(ExtrairSerieChaveAcesso(chave), 2);
  }
  // Model characters that are no number: the run time's conversion error.
  const std::string letras = "3524033412874500015" "2AB" "001000047428112345678" "0";
  EXPECT_EQ(ExtrairModeloChaveAcesso(letras), "AB");
  try {
    ExtrairCodigoChaveAcesso(letras);
    ADD_FAILURE() << "no exception";
  } catch (const vero::rtl::EConvertError& e) {
    EXPECT_EQ(e.Message(), "\"AB\" is an invalid integer");
  }
  // The other fields give 0 when they are no number.
  EXPECT_EQ(ExtrairSerieChaveAcesso("35240334128745000152550x1"), 0);
  EXPECT_EQ(ExtrairUFChaveAcesso(""), 0);
  EXPECT_EQ(ExtrairDigitoChaveAcesso(""), 0);
}

TEST(ChaveAcesso, ExtrairChaveAcessoAndFormatar) {
  const std::string chave = "35180834128745000152550010000474281920007498";
  struct Caso {
    std::string entrada, saida;
  };
  const Caso casos[] = {
      {"CTe" + chave, chave}, {"NFe" + chave, chave}, {"ID" + chave, chave}, {chave, chave},
      {"NFe", ""},            {"a1b2c3d4", ""},       {"", ""},              {"x12", "12"},
      {"9", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(ExtrairChaveAcesso(c.entrada), c.saida) << c.entrada;

  EXPECT_EQ(FormatarChaveAcesso("NFe" + chave), "3518 0834 1287 4500 0152 5500 1000 0474 2819 2000 7498");
  EXPECT_EQ(FormatarChaveAcesso("123456"), "1234 56");
  EXPECT_EQ(FormatarChaveAcesso(""), "");
}

TEST(ChaveAcesso, SmallChecks) {
  struct CasoAnoMes {
    const char* texto;
    bool valido;
  };
  const CasoAnoMes anoMes[] = {{"2401", true}, {"2412", true}, {"2400", false}, {"2413", false},
                               {"241", false}, {"24011", false}, {"24a1", false}, {"", false}};
  for (const auto& c : anoMes) EXPECT_EQ(AnoMesValido(c.texto), c.valido) << c.texto;

  for (int uf : {11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 32, 33, 35, 41, 42, 43, 50, 51,
                 52, 53, 90, 91})
    EXPECT_TRUE(CodigoUFValido(uf)) << uf;
  for (int uf : {0, 1, 2, 10, 18, 30, 34, 36, 99, -12, 112}) EXPECT_FALSE(CodigoUFValido(uf)) << uf;

  EXPECT_TRUE(CNPJValido("34.128.745/0001-52"));
  EXPECT_FALSE(CNPJValido("34128745000153"));
  EXPECT_TRUE(CPFValido("52998224725"));
  EXPECT_FALSE(CPFValido("52998224724"));
  EXPECT_TRUE(CNPJouCPFValido("52998224725"));
  EXPECT_TRUE(CNPJouCPFValido("34128745000152"));
  EXPECT_FALSE(CNPJouCPFValido("1234"));

  int d = -1;
  EXPECT_FALSE(CalcularDigitoChaveAcesso(d, "123"));
  EXPECT_FALSE(CalcularDigitoChaveAcesso(d, "35180834128745000152550010000474281920007498"));
  EXPECT_TRUE(CalcularDigitoChaveAcesso(d, "NFe3518083412874500015255001000047428192000749"));
  EXPECT_EQ(d, 8);
}

}  // namespace
}  // namespace vero::documents

namespace vero::documents {
namespace {

// Names that come from answers (control numbers, typeable lines, event Ids)
// are saved only when they stay plain file names.
TEST(NomeDeArquivoSeguroTest, OnlyPlainFileNames) {
  struct TCaso {
    const char* nome;
    bool seguro;
  };
  for (const TCaso& c : {TCaso{"2025000177-guia.xml", true}, TCaso{"ID1123456780000002025-S-5011.xml", true},
                         TCaso{"", false}, TCaso{"../fora.xml", false}, TCaso{"a/b.xml", false},
                         TCaso{"a\\b.xml", false}, TCaso{"..", false}, TCaso{"x?.xml", false},
                         TCaso{"x#.xml", false}, TCaso{"x%2f.xml", false}})
    EXPECT_EQ(NomeDeArquivoSeguro(c.nome), c.seguro) << c.nome;
}

}  // namespace
}  // namespace vero::documents
