/*
 * Checks the field validators, the formatters and the city look-ups against fixed values, a city
 * table read from disk and check digits worked out here. Mod11 and Ano2 build the inputs whose
 * digit or year has to be right on the day of the run, so that a refusal can be traced to a single
 * rule. The look-ups run against TabelaFalsa, which is registered through a factory and then
 * shared by the calls that follow. That registration is process-wide state: the last test clears
 * it before it starts and again at its end.
 */
#include "documents/core/dfe/ValidadoresDFe.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "documents/core/dfe/vknUtil.h"
#include "documents/core/xml/VozuDFeException.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::documents {
namespace {

// Modulus 11 written out for the tests: weights from the right end.
int Mod11(const std::string& s, int primeiro, int ultimo) {
  // The weight rises from the right and starts over after ultimo. For "12" with weights 2 to 9:
  // 2*2 + 1*3 = 7, remainder 7, digit 11 - 7 = 4. Remainders 0 and 1 would give 11 and 10, which
  // are not single digits, so both become 0.
  int soma = 0, peso = primeiro;
  for (auto it = s.rbegin(); it != s.rend(); ++it) {
    soma += (*it - '0') * peso;
    if (++peso > ultimo) peso = primeiro;
  }
  const int r = soma % 11;
  return r < 2 ? 0 : 11 - r;
}

std::string Ano2(int delta) {
  // Adding 100 before the second remainder keeps the result from going below zero: year 00 with
  // delta -1 gives 99, and 99 with delta 1 gives 00. The year is taken from the clock because the
  // validators compare with the current one.
  const int yy = (vero::rtl::YearOf(vero::rtl::Now()) % 100 + delta + 100) % 100;
  return (yy < 10 ? "0" : "") + std::to_string(yy);
}

// Every city of the official IBGE table (5,570, in the municipal NFS-e data)
// passes the check digit, and its six-digit form is completed to it.
TEST(ValidadoresDFe, EveryIBGECityCodeIsValidAndCompleted) {
  std::ifstream f(std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/cities_ibge_data.csv");
  ASSERT_TRUE(f) << "cities_ibge_data.csv missing";
  std::string linha;
  // The first line holds the column names and is thrown away.
  std::getline(f, linha);
  int cidades = 0;
  while (std::getline(f, linha)) {
    std::stringstream s(linha);
    std::string concat, ibge6, ibge7;
    // This column is read only to move past it; the six- and seven-digit codes follow.
    std::getline(s, concat, ';');
    std::getline(s, ibge6, ';');
    std::getline(s, ibge7, ';');
    // ASSERT and not EXPECT, because std::stoi below would throw on an empty field.
    ASSERT_EQ(ibge7.size(), 7u) << linha;
    ++cidades;
    EXPECT_TRUE(CodigoMunicipioValido(std::stoi(ibge7))) << ibge7;
    EXPECT_EQ(CodigoMunicipioComDigito(ibge6), ibge7);
  }
  // Without the count, a shortened table would pass with fewer cities checked.
  EXPECT_EQ(cidades, 5570);
}

TEST(ValidadoresDFe, CityCodeRules) {
  struct Caso {
    int codigo;
    bool valido;
  };
  // The digit comes from weights 1,2,1,2,1,2 with the digits of each product added up. For 355030:
  // 3+1+5+0+3+0 = 12, and 8 is missing to 20, so 3550308. The rows from 2201919 to 5203962 do not
  // follow this: they are real codes accepted by exception, such as 2201919, whose computed digit
  // would be 1.
  const Caso casos[] = {
      {9999999, true},   {3550308, true},  {2201919, true},  {2202251, true},  {2201988, true},
      {2611533, true},   {3117836, true},  {3152131, true},  {4305871, true},  {5203939, true},
      {5203962, true},
      {2201918, false},  // shares the six digits of an exception code
      {3550307, false},  // wrong digit
      {355030, false},   // six digits
      {3500000, false},  // characters 3-6 "0000"
      {9955030, false},  // State 99
      {0, false},        {-3550308, false},
  };
  for (const auto& c : casos) EXPECT_EQ(CodigoMunicipioValido(c.codigo), c.valido) << c.codigo;

  EXPECT_EQ(CodigoMunicipioComDigito("355030"), "3550308");
  // The digit of a seven-digit input is not trusted: it is dropped and worked out again, so 0
  // becomes 8.
  EXPECT_EQ(CodigoMunicipioComDigito("3550300"), "3550308");
  // The exceptions apply here as well: the last digit becomes 9, not the computed 1.
  EXPECT_EQ(CodigoMunicipioComDigito("2201910"), "2201919");
  EXPECT_EQ(CodigoMunicipioComDigito("9999999"), "9999999");
  // A code that cannot be completed gives this text instead of an exception, so callers have to
  // compare the result. Only letters among the digits throw, as the last two checks show.
  EXPECT_EQ(CodigoMunicipioComDigito("35503"), "Codigo Invalido");
  // Short texts that begin an exception's code are no code either.
  EXPECT_EQ(CodigoMunicipioComDigito(""), "Codigo Invalido");
  EXPECT_EQ(CodigoMunicipioComDigito("2201"), "Codigo Invalido");
  EXPECT_EQ(CodigoMunicipioComDigito("350000"), "Codigo Invalido");
  EXPECT_EQ(CodigoMunicipioComDigito("995030"), "Codigo Invalido");
  EXPECT_THROW(CodigoMunicipioComDigito("A55030"), vero::rtl::EConvertError);
  EXPECT_THROW(CodigoMunicipioComDigito("35503A"), vero::rtl::EConvertError);
}

TEST(ValidadoresDFe, UFValida) {
  for (const char* uf : {"AC", "DF", "SP", "TO", "EX", "RS"}) EXPECT_TRUE(UFValida(uf)) << uf;
  // A plain search in a dot-joined list of States would let "." and "SP.RJ" through, so those two
  // must be refused as well. Lower case is not accepted.
  for (const char* uf : {"", "sp", "XX", "S", "SPX", ".", "SP.RJ"}) EXPECT_FALSE(UFValida(uf)) << uf;
}

// There are three answers: 1 for a listed code, 0 for a code with the right digit that is not
// listed, and -1 for a wrong digit. Used as a plain condition, -1 would count as true.
TEST(ValidadoresDFe, CountryCodes) {
  EXPECT_EQ(CodigoPaisValido(1058), 1);  // Brazil
  EXPECT_EQ(CodigoPaisValido(132), 1);   // written 0132 in the table
  EXPECT_EQ(CodigoPaisValido(8958), 1);
  // Not listed: 1,0,6 weigh 4+0+12 = 16, 16 mod 11 = 5, digit 6.
  EXPECT_EQ(CodigoPaisValido(1066), 0);
  EXPECT_EQ(CodigoPaisValido(1067), -1);
  // 0,0,1 weigh 2 -> digit 9; 0,3,4 weigh 17, remainder 6 -> digit 5.
  EXPECT_EQ(CodigoPaisValido(19), 0);
  EXPECT_EQ(CodigoPaisValido(18), -1);
  EXPECT_EQ(CodigoPaisValido(345), 0);
  // 3,0,0 weigh 12, remainder 1: digit 0 only.
  EXPECT_EQ(CodigoPaisValido(3000), 0);
  EXPECT_EQ(CodigoPaisValido(3001), -1);
}

TEST(ValidadoresDFe, ServiceListItems) {
  // Counting the accepted numbers from 0 to 5000 catches an item too many or too few anywhere in
  // the list, which the samples below could miss.
  int validos = 0;
  for (int i = 0; i <= 5000; ++i) validos += ItemListaServicoValido(i);
  EXPECT_EQ(validos, 193);
  for (int i : {101, 108, 201, 302, 723 - 1, 1708, 2504, 4001}) EXPECT_TRUE(ItemListaServicoValido(i)) << i;
  // These lie just outside a group or in gaps within it, such as 714, 715 and 1707, so a check by
  // range alone would let some of them pass.
  for (int i : {100, 109, 301, 714, 715, 1707, 1725, 4002, 0, -101}) EXPECT_FALSE(ItemListaServicoValido(i)) << i;
}

TEST(ValidadoresDFe, SmallFieldChecks) {
  EXPECT_TRUE(ModeloNFReferenciadaValido(1, 3.10));
  // Model 2 is accepted only with the later layout: refused at 3.10, accepted at 4.00. Model 1
  // passes in both.
  EXPECT_FALSE(ModeloNFReferenciadaValido(2, 3.10));
  EXPECT_TRUE(ModeloNFReferenciadaValido(2, 4.00));
  EXPECT_TRUE(ModeloNFReferenciadaValido(1, 4.00));
  EXPECT_FALSE(ModeloNFReferenciadaValido(3, 4.00));

  struct CasoNVE {
    const char* texto;
    bool valido;
  };
  // The form is two letters in either case and then four digits, six characters in all. Empty text
  // is refused here, unlike the export registration below.
  for (const auto& c : std::vector<CasoNVE>{{"AA0001", true}, {"zb1234", true}, {"A10001", false},
                                             {"AA000", false}, {"AA00012", false}, {"AA000A", false}, {"", false}})
    EXPECT_EQ(NVEValida(c.texto), c.valido) << c.texto;

  // The good and the bad number of each pair differ in the last digit only, so it is the check
  // digit that decides.
  EXPECT_TRUE(IEValida("110.042.490.114", "SP"));
  EXPECT_FALSE(IEValida("110.042.490.115", "SP"));
  EXPECT_TRUE(GTINValido("7891000315507"));
  EXPECT_FALSE(GTINValido("7891000315508"));
  EXPECT_TRUE(PrefixoGTINValido("7891000315507"));
}

TEST(ValidadoresDFe, ExportRegistration) {
  // Empty text and twelve zeros both stand for no registration and pass without a year check.
  EXPECT_TRUE(NumeroREValido(""));
  EXPECT_TRUE(NumeroREValido("000000000000"));
  // Twelve digits: two for the year, seven for the number and three for the suffix. The year may
  // be the last, the current or the next one, and the suffix may not be 000.
  EXPECT_TRUE(NumeroREValido(Ano2(0) + "1234567001"));
  EXPECT_TRUE(NumeroREValido(Ano2(-1) + "1234567999"));
  EXPECT_TRUE(NumeroREValido(Ano2(1) + "1234567500"));
  EXPECT_FALSE(NumeroREValido(Ano2(2) + "1234567001"));
  EXPECT_FALSE(NumeroREValido(Ano2(-2) + "1234567001"));
  EXPECT_FALSE(NumeroREValido(Ano2(0) + "1234567000"));
  // Eleven digits in all, one short of the required length.
  EXPECT_FALSE(NumeroREValido(Ano2(0) + "123456700"));
  EXPECT_FALSE(NumeroREValido(Ano2(0) + "12345670a1"));
}

TEST(ValidadoresDFe, DrawbackAndRECOPI) {
  // Eight digits, year first. The check digit is added with weights 2 to 9, so each weight is used
  // exactly once.
  const std::string base = Ano2(0) + "123456";
  const std::string ato = base + std::to_string(Mod11(base, 2, 9));
  EXPECT_TRUE(NumeroDrawbackValido(ato));
  EXPECT_TRUE(NumeroDrawbackValido("20" + ato));  // eleven digits: the first two are dropped
  EXPECT_TRUE(NumeroDrawbackValido("99" + ato));
  // Punctuation is removed before the length is checked.
  EXPECT_TRUE(NumeroDrawbackValido(ato.substr(0, 4) + "-" + ato.substr(4)));
  // Adding one and wrapping at ten always gives another single digit, so the number is surely
  // wrong and still has the right length.
  EXPECT_FALSE(NumeroDrawbackValido(base + std::to_string((Mod11(base, 2, 9) + 1) % 10)));
  const std::string longe = Ano2(3) + "123456";
  // The digit is worked out for this base, so only the year, three ahead, can be the reason for
  // the refusal.
  EXPECT_FALSE(NumeroDrawbackValido(longe + std::to_string(Mod11(longe, 2, 9))));
  EXPECT_FALSE(NumeroDrawbackValido(ato.substr(0, 8)));

  std::string recopi = "201201010000010104";
  // The 18 digits get a first digit with weights 1 to 18. The second one covers that digit as
  // well, with weights 1 to 19, so the order of the two lines matters. No weight repeats in either
  // step.
  recopi += std::to_string(Mod11(recopi, 1, 18));
  recopi += std::to_string(Mod11(recopi, 1, 19));
  EXPECT_TRUE(NumeroRECOPIValido(recopi));
  EXPECT_TRUE(NumeroRECOPIValido(recopi.substr(0, 8) + "." + recopi.substr(8)));
  EXPECT_FALSE(NumeroRECOPIValido(recopi.substr(0, 19) + std::to_string((recopi[19] - '0' + 1) % 10)));
  EXPECT_FALSE(NumeroRECOPIValido(recopi.substr(0, 19)));
}

TEST(ValidadoresDFe, DigitoMod11Nove) {
  // 2,0,0,0,0,0,0,0 weighed 9..2: 18, remainder 7, digit 4.
  EXPECT_TRUE(DigitoMod11NoveValido("200000004"));
  // Each of the other nine digits must fail, so the check cannot be satisfied by chance.
  for (char d = '0'; d <= '9'; ++d) {
    if (d != '4') {
      EXPECT_FALSE(DigitoMod11NoveValido(std::string("20000000") + d)) << d;
    }
  }
  // 1,0,...,0 weighs 9, remainder 9, digit 2; 0,...,0,1 weighs 2 -> 9;
  // 6 weighs 54, remainder 10, 11-10 = 1; 0 weighs 0, 11 > 9 -> 0.
  EXPECT_TRUE(DigitoMod11NoveValido("100000002"));
  EXPECT_TRUE(DigitoMod11NoveValido("000000019"));
  EXPECT_TRUE(DigitoMod11NoveValido("600000001"));
  EXPECT_TRUE(DigitoMod11NoveValido("000000000"));
  // A wrong length is answered with false, but a character that is not a digit throws, so callers
  // have to expect both.
  EXPECT_FALSE(DigitoMod11NoveValido("20000000"));
  EXPECT_THROW(DigitoMod11NoveValido("2000.00004"), vero::rtl::EConvertError);
}

TEST(ValidadoresDFe, Formatters) {
  // The number is filled up to nine digits and split in threes.
  EXPECT_EQ(FormatarNumeroDocumento("123"), "000.000.123");
  EXPECT_EQ(FormatarNumeroDocumento("0"), "000.000.000");
  EXPECT_EQ(FormatarNumeroDocumento("123456789"), "123.456.789");

  struct Caso {
    bool corrigir;
    const char* entrada;
    const char* saida;
  };
  // Zeros are added only when asked, and only to a number shorter than three digits: "5" becomes
  // "005", while "1234", "A1" and empty text stay as they are. Blanks around the text go in both
  // modes.
  const Caso casos[] = {{true, "5", "005"},     {true, " 42 ", "042"}, {true, "123", "123"}, {true, "1234", "1234"},
                        {true, "A1", "A1"},     {false, "5", "5"},     {true, "", ""},      {false, " 7 ", "7"}};
  for (const auto& c : casos) EXPECT_EQ(CompletarCodigo3Digitos(c.corrigir, c.entrada), c.saida) << c.entrada;
}

TEST(ValidadoresDFe, OlderUtilities) {
  // A number that is too long loses its leading digits without an error: 12345 in three places
  // keeps 345.
  EXPECT_EQ(vknUtil::PreencherZerosEsquerda(12345, 3), "345");
  EXPECT_EQ(vknUtil::PreencherZerosEsquerda(7, 4), "0007");
  EXPECT_EQ(vknUtil::PreencherZerosEsquerda(0, 2), "00");

  // Positions count from 1 and the start itself is included: starting at 3 finds the match at 3,
  // starting at 4 moves on to 7. 0 means not found, also when too little text is left, as from 8.
  EXPECT_EQ(vknUtil::PosEx("ab", "xxabxxab", 1), 3);
  EXPECT_EQ(vknUtil::PosEx("ab", "xxabxxab", 4), 7);
  EXPECT_EQ(vknUtil::PosEx("ab", "xxabxxab", 3), 3);
  EXPECT_EQ(vknUtil::PosEx("ab", "xxabxxab", 8), 0);
  EXPECT_EQ(vknUtil::PosEx("zz", "xxabxxab", 1), 0);

  struct Caso {
    bool espacos;
    const char* entrada;
    bool acentos, quebras;
    const char* quebra;
    const char* saida;
  };
  // The first flag joins runs of blanks, the second removes accents and the third replaces line
  // breaks with the given text. CR LF counts as one break, so "l1\r\nl2\nl3" becomes "l1|l2|l3".
  // The markup characters turn into entities once; the ampersand of a new entity is not escaped
  // again.
  const Caso casos[] = {
      {true, "a   b", true, true, ";", "a b"},
      {false, "a   b", true, true, ";", "a   b"},
      {true, " Ação & <x> \"y\" 'z' ", true, true, ";", "Acao &amp; &lt;x&gt; &quot;y&quot; &#39;z&#39;"},
      {true, "Ação", false, true, ";", "Ação"},
      {true, "l1\r\nl2\nl3", true, true, "|", "l1|l2|l3"},
      {true, "l1\nl2", true, false, "|", "l1\nl2"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(vknUtil::FiltrarTextoXML(c.espacos, c.entrada, c.acentos, c.quebras, c.quebra), c.saida) << c.entrada;
}

// A city table standing in for the look-up services.
class TabelaFalsa : public ITabelaIBGE {
 public:
  // Static, because the object is created by the factory inside the code under test; the test
  // reads these without holding it.
  static inline int buscasPorCodigo = 0;
  static inline std::string ultimoCache;
  std::string CacheArquivo() const override { return cache_; }
  void SetCacheArquivo(const std::string& a) override { cache_ = ultimoCache = a; }
  int BuscarPorCodigo(int codigo) override {
    ++buscasPorCodigo;
    // A search replaces the result of the one before, so an unknown code leaves the list empty.
    cidades_.clear();
    if (codigo == 3550308) cidades_.push_back({35, "SP", 3550308, "São Paulo", 1521.1});
    return static_cast<int>(cidades_.size());
  }
  int BuscarPorNome(const std::string& cidade, const std::string& uf, bool exata) override {
    // The look-up by name must ask for an inexact search; this fails the test if that changes.
    EXPECT_FALSE(exata);
    if (cidade.empty()) throw vero::foundation::EVozuException("Nome do Município deve ser informado");
    cidades_.clear();
    if (cidade == "Campinas" && (uf.empty() || uf == "SP")) {
      cidades_.push_back({35, "SP", 3509502, "Campinas", 794.6});
      // A second match, so that the test can tell that the first one is the one taken.
      cidades_.push_back({35, "SP", 3509503, "Campinas (outra)", 1});
    }
    return static_cast<int>(cidades_.size());
  }
  const std::vector<TCidadeIBGE>& Cidades() const override { return cidades_; }
  // An unknown State gives -1 here, which ObterCodigoUF has to turn into 0.
  int UFToCodUF(const std::string& uf) override { return uf == "RJ" ? 33 : -1; }

 private:
  std::string cache_;
  std::vector<TCidadeIBGE> cidades_;
};

TEST(ValidadoresDFe, LookUpsGoThroughTheSharedTable) {
  // Starts without a factory, so the call below has no table to use and must say so with its own
  // exception.
  RegistrarFabricaTabelaIBGE(nullptr);
  try {
    ObterCodigoUF("RJ");
    ADD_FAILURE() << "no exception";
  } catch (const EVozuDFeException& e) {
    EXPECT_EQ(e.Message(), "Tabela de municípios do IBGE não disponível");
  }

  RegistrarFabricaTabelaIBGE([] { return std::make_unique<TabelaFalsa>(); });
  ITabelaIBGE& tabela = ObterIBGECompartilhado("/tmp/cache");
  // The folder came without a final separator; it is added, followed by the default file name.
  EXPECT_EQ(TabelaFalsa::ultimoCache, "/tmp/cache/VozuIBGE.txt");
  // The same table each time; its cache file keeps its name in a new folder.
  EXPECT_EQ(&ObterIBGECompartilhado(""), &tabela);
  // An empty folder means the folder of the application.
  EXPECT_EQ(TabelaFalsa::ultimoCache, vero::foundation::ApplicationPath() + "VozuIBGE.txt");
  tabela.SetCacheArquivo("/x/Cidades.txt");
  ObterIBGECompartilhado("/y/");
  EXPECT_EQ(TabelaFalsa::ultimoCache, "/y/Cidades.txt");

  // The State is also an output. It starts with a wrong value to show that a hit overwrites it and
  // a miss clears it.
  std::string uf = "XX";
  EXPECT_EQ(ObterNomeMunicipio(3550308, uf, "/tmp"), "São Paulo");
  EXPECT_EQ(uf, "SP");
  EXPECT_EQ(ObterNomeMunicipio(3550309, uf, "/tmp"), "");
  EXPECT_EQ(uf, "");
  // A code of no State is not looked up.
  const int buscas = TabelaFalsa::buscasPorCodigo;
  EXPECT_EQ(ObterNomeMunicipio(9950308, uf, "/tmp"), "");
  EXPECT_EQ(TabelaFalsa::buscasPorCodigo, buscas);

  // Both matches belong to SP, and the first of them decides the code.
  EXPECT_EQ(ObterCodigoMunicipio("Campinas", "SP", "/tmp"), 3509502);
  EXPECT_EQ(ObterCodigoMunicipio("Campinas", "RJ", "/tmp"), 0);
  EXPECT_THROW(ObterCodigoMunicipio("", "SP", "/tmp"), vero::foundation::EVozuException);
  EXPECT_EQ(ObterCodigoUF("RJ", "/tmp"), 33);
  EXPECT_EQ(ObterCodigoUF("ZZ", "/tmp"), 0);
  // The factory outlives the test, so it is removed to leave the process as it was found.
  RegistrarFabricaTabelaIBGE(nullptr);
}

}  // namespace
}  // namespace vero::documents
