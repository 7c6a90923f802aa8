// The event batch writer and readers without the network: signing the
// published event requests again gives their digests and signatures byte
// for byte, and the event INI layout's edge cases.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <tuple>

#include "documents/core/dfe/ProcDFe.h"
#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/eventos/EventoNFe.h"
#include "foundation/dates/TimeZoneConf.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfe::testes {
namespace {

using E = TVozuTipoEvento;

struct TAmostra {
  const char* Arquivo;
};

// The two event requests of the samples signed with the test certificate
// (testdata/test-certs/PASSWORDS.md).
const TAmostra kAmostras[] = {
    {"exemplo_xml_sefazCancela.xml"},
    {"exemplo_xml_request_sefazManifesta.xml"},
};

class Reassinatura : public ::testing::TestWithParam<TAmostra> {
 protected:
  void SetUp() override {
    fFuso.Assign(vero::foundation::ConfigTimeZone());
    // The samples carry Brasília time.
    vero::foundation::ConfigTimeZone().SetModoDeteccao(vero::foundation::TTimeZoneModoDeteccao::tzVKN);
  }
  void TearDown() override { vero::foundation::ConfigTimeZone().Assign(fFuso); }
  vero::foundation::TTimeZoneConf fFuso;
};

TEST_P(Reassinatura, SameDigestAndSignature) {
  const std::string amostra = vero::testsupport::ReadWholeFile(
      std::string(VERO_TESTDATA_DIR) + "/dfe-samples/nfephp-org+sped-nfe/tests/fixtures/xml/" + GetParam().Arquivo);
  const size_t inicio = amostra.find("<envEvento");
  const size_t termino = amostra.find("</envEvento>");
  ASSERT_NE(termino, std::string::npos);
  const std::string envEvento = amostra.substr(inicio, termino + 12 - inicio);
  ASSERT_FALSE(envEvento.empty());

  TEventoNFe lote;
  ASSERT_TRUE(lote.LerXMLFromString(envEvento));
  ASSERT_EQ(lote.Evento.Count(), 1);
  // Written unsigned, as the sending service signs it.
  lote.Evento.Items(0)->signature = TSignature();
  lote.idLote = 123;
  lote.Versao = "1.00";
  ASSERT_TRUE(lote.GerarXml());
  const size_t ini = lote.Xml.find("<evento ");
  ASSERT_NE(ini, std::string::npos);
  const std::string evento = lote.Xml.substr(ini, lote.Xml.rfind("</evento>") + 9 - ini);

  TVozuNFe assinador;
  auto& conf = assinador.Configuracoes();
  conf.Geral().SetSSLLib(TSSLLib::libOpenSSL);
  conf.Certificados().SetArquivoPFX(std::string(VERO_TESTDATA_DIR) +
                                    "/test-certs/nfephp-org+sped-nfe/tests/fixtures/certs/novo_test_certificate.pfx");
  conf.Certificados().SetSenha("nfephp");
  const std::string assinado = assinador.SSL().Assinar(evento, "evento", "infEvento");

  const auto campo = [](const std::string& t, const std::string& tag) {
    return TextoEntre(t, "<" + tag + ">", "</" + tag + ">");
  };
  EXPECT_EQ(campo(assinado, "DigestValue"), campo(amostra, "DigestValue"));
  EXPECT_EQ(campo(assinado, "SignatureValue"), campo(amostra, "SignatureValue"));
}

INSTANTIATE_TEST_SUITE_P(Amostras, Reassinatura, ::testing::ValuesIn(kAmostras));

// ---- the event INI layout ----

struct TCasoIni {
  const char* Nome;
  const char* Ini;
  bool CCe;
  int64_t idLote;
  int Eventos;
  std::function<void(const TEventoNFe&)> Conferir;
};

const TInfEvento& Ev(const TEventoNFe& l, int i) { return l.Evento.Items(i)->InfEvento; }

const TCasoIni kCasosIni[] = {
    {"SemEventoLoteDaCCe", "[CCE]\nidLote=42\n", false, 42, 0, nullptr},
    {"ChaveFIM", "[EVENTO]\nidLote=5\n[EVENTO001]\nchNFe=FIM\n", false, 5, 0, nullptr},
    {"SemLote", "[EVENTO001]\nchNFe=35261206157250000116550010000000071000000070\ntpEvento=110111\n", false, 0, 1,
     [](const TEventoNFe& l) {
       EXPECT_EQ(Ev(l, 0).tpEvento, E::teCancelamento);
       EXPECT_EQ(Ev(l, 0).nSeqEvento, 1);
       EXPECT_EQ(Ev(l, 0).versaoEvento, "1.00");
       EXPECT_EQ(Ev(l, 0).detEvento.verAplic, "1.0");
     }},
    {"Lacuna", "[EVENTO001]\nchNFe=1\ntpEvento=110110\n[EVENTO003]\nchNFe=3\n", false, 0, 1, nullptr},
    {"ModoCCe", "[EVENTO001]\nchNFe=1\ntpEvento=110111\n", true, 0, 1,
     [](const TEventoNFe& l) {
       EXPECT_EQ(Ev(l, 0).tpEvento, E::teCCe);
       // A missing conditions text gives the correction letter's own.
       EXPECT_EQ(Ev(l, 0).detEvento.xCondUso().size(), 525u);
     }},
    {"InsucessoSemOrgaoAutor", "[EVENTO001]\nchNFe=1\ntpEvento=110192\n[EVENTO002]\nchNFe=2\ntpEvento=110130\n", false,
     0, 2,
     [](const TEventoNFe& l) {
       EXPECT_EQ(Ev(l, 0).detEvento.cOrgaoAutor, 92);
       EXPECT_EQ(Ev(l, 1).detEvento.cOrgaoAutor, 0);
     }},
    {"ItemPedido", "[EVENTO001]\nchNFe=1\ntpEvento=111500\n[itemPedido001]\nnumItem=1\nqtdeItem=2.5\n"
                   "[itemPedido002]\nqtdeItem=FIM\n[itemPedido003]\nqtdeItem=1\n[EVENTO002]\nchNFe=2\ntpEvento=111501\n",
     false, 0, 2,
     [](const TEventoNFe& l) {
       ASSERT_EQ(Ev(l, 0).detEvento.itemPedido.Count(), 1);
       EXPECT_DOUBLE_EQ(Ev(l, 0).detEvento.itemPedido.Items(0)->qtdeItem.ToDouble(), 2.5);
       // Series are not numbered per event: both read the same sections.
       EXPECT_EQ(Ev(l, 1).detEvento.itemPedido.Count(), 1);
     }},
    {"DetPagVirgula", "[EVENTO001]\nchNFe=1\ntpEvento=110750\n[detPag001]\nvPag=10,50\n", false, 0, 1,
     [](const TEventoNFe& l) {
       ASSERT_EQ(Ev(l, 0).detEvento.detPag.Count(), 1);
       EXPECT_DOUBLE_EQ(Ev(l, 0).detEvento.detPag.Items(0)->vPag.ToDouble(), 10.5);
       EXPECT_EQ(Ev(l, 0).detEvento.detPag.Items(0)->tPag, vknConversaoNFe::TvknFormaPagamento::fpDinheiro);
     }},
    {"SucessaoAceite", "[EVENTO001]\nchNFe=1\ntpEvento=212110\nindAceitacao=1\n", false, 0, 1,
     [](const TEventoNFe& l) {
       EXPECT_EQ(Ev(l, 0).detEvento.indAceitacao, VozuDFeConversao::TIndAceitacao::iaAceite);
       EXPECT_EQ(Ev(l, 0).detEvento.tpAutor, TvknTipoAutor::taAutor8);
     }},
    {"CredPresSoIBS", "[EVENTO001]\nchNFe=1\ntpEvento=211110\n[gCredPres001]\nnItem=1\nvBC=100\n"
                      "[gIBS001]\ncCredPres=05\npCredPres=1\n",
     false, 0, 1,
     [](const TEventoNFe& l) {
       ASSERT_EQ(Ev(l, 0).detEvento.gCredPres.Count(), 1);
       EXPECT_EQ(Ev(l, 0).detEvento.gCredPres.Items(0)->gIBS.cCredPres, VozuDFeConversao::TcCredPres::cp05);
       EXPECT_EQ(Ev(l, 0).detEvento.gCredPres.Items(0)->gCBS.cCredPres, VozuDFeConversao::TcCredPres::cpNenhum);
     }},
};

class LeituraIniEvento : public ::testing::TestWithParam<TCasoIni> {};

TEST_P(LeituraIniEvento, Reads) {
  const TCasoIni& c = GetParam();
  TEventoNFe lote;
  lote.Evento.New();  // emptied by the reader
  ASSERT_TRUE(lote.LerFromIni(c.Ini, c.CCe));
  EXPECT_EQ(lote.idLote, c.idLote);
  ASSERT_EQ(lote.Evento.Count(), c.Eventos);
  if (c.Conferir) c.Conferir(lote);
}

INSTANTIATE_TEST_SUITE_P(Casos, LeituraIniEvento, ::testing::ValuesIn(kCasosIni),
                         [](const auto& info) { return std::string(info.param.Nome); });

// A counted series ends at the last number its width can show: the next
// number would be cut onto an earlier section (EVENTO1000 onto EVENTO100)
// and reading would never end.
struct TSerieEvento {
  const char* Nome;
  const char* Cabecalho;
  const char* Prefixo;
  int Largura;
  const char* Corpo;
  int (*Contar)(const TEventoNFe&);
};

const TSerieEvento kSeriesEvento[] = {
    {"EVENTO", "", "EVENTO", 3, "chNFe=1\ntpEvento=110110\n", [](const TEventoNFe& l) { return l.Evento.Count(); }},
    {"itemPedido", "[EVENTO001]\nchNFe=1\ntpEvento=111500\n", "itemPedido", 3, "numItem=1\nqtdeItem=1\n",
     [](const TEventoNFe& l) { return l.Evento.Count() == 1 ? Ev(l, 0).detEvento.itemPedido.Count() : -1; }},
    {"detPag", "[EVENTO001]\nchNFe=1\ntpEvento=110750\n", "detPag", 3, "vPag=1\n",
     [](const TEventoNFe& l) { return l.Evento.Count() == 1 ? Ev(l, 0).detEvento.detPag.Count() : -1; }},
    {"autXML", "[EVENTO001]\nchNFe=1\ntpEvento=110150\n", "autXML", 2, "CNPJCPF=12345678909\n",
     [](const TEventoNFe& l) { return l.Evento.Count() == 1 ? Ev(l, 0).detEvento.autXML.Count() : -1; }},
};

class SerieContadaEvento : public ::testing::TestWithParam<std::tuple<TSerieEvento, bool>> {};

TEST_P(SerieContadaEvento, TerminaNoMaiorNumeroDaLargura) {
  const auto& [serie, alemDoLimite] = GetParam();
  const int limite = serie.Largura == 2 ? 99 : 999;
  std::string ini = serie.Cabecalho;
  char numero[16];
  for (int n = 1; n <= limite + (alemDoLimite ? 1 : 0); ++n) {
    std::snprintf(numero, sizeof numero, "%0*d", serie.Largura, n);
    ini += std::string("[") + serie.Prefixo + numero + "]\n" + serie.Corpo;
  }
  TEventoNFe lote;
  const auto inicio = std::chrono::steady_clock::now();
  ASSERT_TRUE(lote.LerFromIni(ini));
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(20));
  EXPECT_EQ(serie.Contar(lote), limite);
}

INSTANTIATE_TEST_SUITE_P(Series, SerieContadaEvento,
                         ::testing::Combine(::testing::ValuesIn(kSeriesEvento), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).Nome) +
                                  (std::get<1>(info.param) ? "_AlemDoLimite" : "_NoLimite");
                         });

TEST(LeituraIniEventoFalha, SucessaoSemAceiteRaisesAndKeepsEarlierEvents) {
  TEventoNFe lote;
  try {
    lote.LerFromIni("[EVENTO001]\nchNFe=1\ntpEvento=110110\n[EVENTO002]\nchNFe=2\ntpEvento=212110\n");
    FAIL() << "no error";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Valor string inválido para TIndAceitacao: ");
  }
  EXPECT_EQ(lote.Evento.Count(), 2);
}

// A date-time that is no date names its key and section; a number that is
// none keeps the conversion's own text.
TEST(LeituraIniEventoFalha, BadValuesNameTheirKey) {
  const std::pair<std::string, std::string> casos[] = {
      {"[EVENTO001]\nchNFe=1\ntpEvento=110110\ndhEvento=amanha\n",
       "Erro ao ler a chave dhEvento da seção EVENTO001: esperada uma data. Conteúdo inválido = amanha"},
      {"[EVENTO001]\nchNFe=1\ntpEvento=110130\ndhEntrega=2024-13-40\n",
       "Erro ao ler a chave dhEntrega da seção EVENTO001: esperada uma data. Conteúdo inválido = 2024-13-40"},
      {"[EVENTO001]\nchNFe=1\ntpEvento=110130\nlatGPS=norte\n", "\"norte\" is an invalid float"},
  };
  for (const auto& [ini, mensagem] : casos) {
    TEventoNFe lote;
    try {
      lote.LerFromIni(ini);
      ADD_FAILURE() << "no error: " << ini;
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), mensagem) << ini;
    }
  }
}

TEST(NomeArquivoEvento, ByBatchOrByKeyAndUnknownTypeRaises) {
  TEventoNFe lote;
  lote.idLote = 15;
  lote.Evento.New()->InfEvento.chNFe = "35261206157250000116550010000000071000000070";
  EXPECT_EQ(lote.ObterNomeArquivo(E::teCCe), "15-cce.xml");
  EXPECT_EQ(lote.ObterNomeArquivo(E::teEPECNFe), "35261206157250000116550010000000071000000070-ped-epec.xml");
  try {
    lote.ObterNomeArquivo(E::teCancGenerico);
    FAIL() << "no error";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Obter nome do arquivo de Evento não Implementado!");
  }
}

// A key that is no key names no file: the name is the one of a missing key,
// in the folder it is saved to.
TEST(NomeArquivoEvento, AKeyNotOf44DigitsIsNotTaken) {
  for (const char* chave : {"../../fora/x", "3526120615725000011655001000000007100000007/", "3526120615725000011655001",
                            "35261206157250000116550010000000071000000070/../../x", "/tmp/x"}) {
    TEventoNFe lote;
    lote.Evento.New()->InfEvento.chNFe = chave;
    EXPECT_EQ(lote.ObterNomeArquivo(E::teEPECNFe), "-ped-epec.xml") << chave;
    EXPECT_EQ(lote.ObterNomeArquivo(E::teComprEntregaNFe), "-comp-entr.xml") << chave;
  }
}

}  // namespace
}  // namespace vero::documents::nfe::testes
