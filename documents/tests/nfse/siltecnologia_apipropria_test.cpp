// SilTecnologia's own API through the factory against the stand-in's row
// written from the unit: the signed "NFSe" document and the signed events
// in CDATA of the system's operations, the answers' message lists.

#include <gtest/gtest.h>

#include <string>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/providers/SilTecnologia/SilTecnologiaAPIPropriaProvider.h"
#include "documents/nfse/providers/VozuNFSeXProviderManager.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

// Runs the own-API provider against a local server that records requests and answers them, then
// compares both directions with exact texts. The fixture sets city, state and time zone and fills
// the event request held by the component. The main test sends an emission, a cancellation and a
// substitution, and afterwards reads the recorded requests by position, so that order matters. The
// other two tests send nothing: one asks the factory for the class, the other hands answer texts
// straight to the message reader. The key below is expected back as the emission's link and inside
// the event Ids.
const std::string kChave = "23140031100006672992383000000000004625120025708585";

class ProvedorSilTecnologiaAPI : public TRotaWsdlTeste {
 protected:
  void Preparar() {
    // The base's Preparar is named in full because this class's own Preparar hides it; an
    // unqualified call with arguments would not compile.
    TRotaWsdlTeste::Preparar({.Provedor = "SilTecnologia", .Versao = "1.01", .Rota = "siltecnologia_api",
                              .LinhasCidade = "Params=APIPropria:\n"});
    nfse.Configuracoes().WebServices().SetUF("MG");
    // The expected dhProc ends in -03:00, so state and zone mode are set before an event is built.
    nfse.Configuracoes().WebServices().TimeZoneConf().SetModoDeteccao(
        vero::foundation::TTimeZoneModoDeteccao::tzVKN);
  }
  // Writes into the one request object the component holds, so what is set here for one event is
  // replaced by the next call. chSubstituta is filled for a plain cancellation too, and tpAmb is 2
  // although the expected text has ambGer 1: the two are separate values.
  void Evento(TtpEvento tipo, int cMotivo, int nPed) {
    TpedRegEvento& ped = nfse.WebService().EnviarEvento.InfEvento().pedRegEvento();
    ped.chNFSe = kChave;
    ped.tpAmb = 2;
    ped.verAplic = "Vero 1.0";
    ped.dhEvento = vero::rtl::EncodeDateTime(2026, 12, 29, 9, 0, 0, 0);
    ped.tpEvento = tipo;
    ped.cMotivo = cMotivo;
    ped.nPedRegEvento = nPed;
    // Holds characters that XML reserves, to show that the reason is escaped even though the
    // message travels inside CDATA.
    ped.xMotivo = "Valor & <errado>";
    ped.chSubstituta = "23140031100006672992383000000000004725120025708585";
  }
};

TEST(FabricaSilTecnologiaAPI, APIPropriaEmQualquerVersao) {
  TVozuNFSeX nfse;
  for (TVersaoNFSe v : {TVersaoNFSe::ve100, TVersaoNFSe::ve203, TVersaoNFSe::ve204}) {
    // The last argument selects the own API whatever the version. With false, the same factory
    // gives neither ABRASF class for ve204.
    const auto p = TVozuNFSeXProviderManager::GetProvider(nfse, conv::TnfseProvedor::proSilTecnologia, v, true);
    // A null provider fails here as well, since casting null gives null.
    EXPECT_NE(dynamic_cast<TVozuNFSeProviderSilTecnologiaAPIPropria*>(p.get()), nullptr);
  }
}

// The emission and both event operations: the signed documents in CDATA,
// without declaration, signatures verified; the answers read.
TEST_F(ProvedorSilTecnologiaAPI, EmissaoEEventosPelasOperacoesDoSistema) {
  Preparar();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderSilTecnologiaAPIPropria*>(provedor), nullptr);
  EXPECT_EQ(provedor->GetConfigGeral().QuebradeLinha, "|");
  EXPECT_FALSE(provedor->GetConfigSchemas().Validar);
  TWebServices& ws = nfse.WebService();
  nfse.NotasFiscais().Clear();
  PreencherDpsComponente(nfse.NotasFiscais().New().NFSe(), "46");
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.Protocolo, "SIL2026120001");
  EXPECT_EQ(ws.Emite.NumeroNota, "46");
  EXPECT_EQ(ws.Emite.Link, kChave);
  EXPECT_EQ(ws.Emite.Situacao, "100");
  // Stops the test on a wrong count because the next line indexes the list. The alert stands
  // beside a true Sucesso: it does not make the emission fail.
  ASSERT_EQ(ws.Emite.Alertas().Count(), 1);
  EXPECT_EQ(ws.Emite.Alertas()[0]->Codigo, "L0001");

  // Number 3 is passed, but after sending the request holds 1, and the message carries it as
  // nSeqEvento 001 and at the end of the event's Id.
  Evento(TtpEvento::teCancelamento, 1, 3);
  provedor->EnviarEvento();
  ASSERT_TRUE(ws.EnviarEvento.Sucesso) << ErrosDaRespostaNFSe(ws.EnviarEvento);
  EXPECT_EQ(ws.EnviarEvento.Protocolo, "SILEV2026");
  EXPECT_EQ(ws.EnviarEvento.Situacao, "135");
  EXPECT_EQ(ws.EnviarEvento.InfEvento().pedRegEvento().nPedRegEvento, 1);
  Evento(TtpEvento::teCancelamentoSubstituicao, 1, 0);
  provedor->EnviarEvento();
  ASSERT_TRUE(ws.EnviarEvento.Sucesso) << ErrosDaRespostaNFSe(ws.EnviarEvento);

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 3u);
  const char* operacoes[] = {"NotaFiscalNacionalGerar", "NotaFiscalNacionalCancelar", "NotaFiscalNacionalSubstituir"};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    ConferirPedido(pedidos[i], operacoes[i], true);
    const std::string corpo = pedidos[i]["corpo"];
    EXPECT_NE(corpo.find(std::string("<nfse:") + operacoes[i] + "><xml><![CDATA[<"), std::string::npos)
        << corpo.substr(0, 400);
    // The search above ends at the first angle bracket and would accept a declaration too; this
    // one rules it out.
    EXPECT_EQ(corpo.find("<![CDATA[<?xml"), std::string::npos);
  }
  const std::string ev = pedidos[1]["partes"][0]["xml"];
  // The Id is EVT, the key, 101101 and the sequence as 001, while the inner request's Id starts
  // with PRE and stops after 101101. Searching one unbroken text also fixes the order of the
  // elements.
  EXPECT_NE(ev.find("<infEvento Id=\"EVT" + kChave + "101101001\"><verAplic>Vero 1.0</verAplic><ambGer>1</ambGer>"
                    "<nSeqEvento>001</nSeqEvento><dhProc>2026-12-29T09:00:00-03:00</dhProc><nDFSe>1</nDFSe>"
                    "<pedRegEvento"),
            std::string::npos)
      << ev;
  EXPECT_NE(ev.find("<infPedReg Id=\"PRE" + kChave + "101101\">"), std::string::npos) << ev;
  EXPECT_NE(ev.find("<xMotivo>Valor &amp; &lt;errado&gt;</xMotivo>"), std::string::npos) << ev;
  // The signature refers to infEvento by its Id.
  EXPECT_NE(ev.find("<Reference URI=\"#EVT" + kChave + "101101001\">"), std::string::npos) << ev;
  // Motive 1 is written with two digits.
  EXPECT_NE(std::string(pedidos[2]["partes"][0]["xml"]).find("<cMotivo>01</cMotivo>"), std::string::npos);
}

// Adds only the inherited constructors, so that Criar can build the provider without the factory
// or a city entry.
class TSilTecnologiaAPIAberto : public TVozuNFSeProviderSilTecnologiaAPIPropria {
 public:
  using TVozuNFSeProviderSilTecnologiaAPIPropria::TVozuNFSeProviderSilTecnologiaAPIPropria;
};

// The XML message lists: "L000" with a text an alert, another code with a
// text an error, a code alone nothing; the alert list; "MensagemErro";
// a bare "return" text.
TEST(SilTecnologiaAPIMensagens, ListasDoSistema) {
  // Each error is expected as code, space, text and line break. In the first case L0001 becomes
  // the alert, E10 the error, and E11, having no text, counts as neither. A list may also hold its
  // code and text directly, without an item element. A bare return text gets the code X201.
  const struct {
    const char* caso;
    const char* xml;
    const char* erros;
    int alertas;
  } casos[] = {
      {"lista", "<R><listaMensagens><mensagem><codigo>L0001</codigo><mensagem>Aviso</mensagem></mensagem>"
                "<mensagem><codigo>E10</codigo><mensagem>Erro</mensagem></mensagem>"
                "<mensagem><codigo>E11</codigo></mensagem></listaMensagens></R>",
       "E10 Erro\n", 1},
      {"a lista sem itens", "<R><listaMensagens><codigo>E12</codigo><mensagem>Unica</mensagem></listaMensagens></R>",
       "E12 Unica\n", 0},
      {"alertas", "<R><ListaMensagemAlertaRetorno><mensagem><codigo>A1</codigo><mensagem>x</mensagem></mensagem>"
                  "</ListaMensagemAlertaRetorno><MensagemErro>ignorada</MensagemErro></R>",
       "", 1},
      {"MensagemErro", "<R><codigo>E99</codigo><MensagemErro>Falhou</MensagemErro></R>", "E99 Falhou\n", 0},
      {"return", "<return>Fora do ar</return>", "X201 Fora do ar\n", 0},
      {"nada", "<R><protocolo>1</protocolo></R>", "", 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TVozuNFSeX nfse;
    auto p = TVozuNFSeXProvider::Criar<TSilTecnologiaAPIAberto>(&nfse);
    TNFSeEmiteResponse r;
    r.SetXmlRetorno(c.xml);
    TVozuXmlDocument doc;
    doc.LoadFromXml(c.xml);
    // The list and item names are the same for all cases, yet the alert list, MensagemErro and
    // return are recognised too: those names do not come from the arguments.
    p->ProcessarMensagemErros(doc.Root(), r, "listaMensagens", "mensagem");
    EXPECT_EQ(ErrosDaRespostaNFSe(r), c.erros);
    EXPECT_EQ(r.Alertas().Count(), c.alertas);
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
