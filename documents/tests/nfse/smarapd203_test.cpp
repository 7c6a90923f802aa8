// The SmarAPD 2.03 and 2.04 providers through the factory against the
// stand-in: 2.03 (and 2.04 of a city whose "SubVersao" is 1) on the route
// of its CDATA service, 2.04 otherwise on Sertaozinho's description; every
// message judged by the SmarAPD schema of its version and its signatures by
// xmlsec1. The answers' paths of both clients on the echo route.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/nfse/providers/SmarAPD/SmarAPDProvider.h"
#include "documents/nfse/providers/VozuNFSeXProviderManager.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/text/VozuEscapar.h"

namespace vero::documents::nfse::testes {
namespace {

const std::string kNsServico = std::string(kNameSpaceServicoSmarAPD);
const std::string kNsLeiaute = "http://www.abrasf.org.br/nfse.xsd";

class ProvedorSmarAPD2 : public TRotaWsdlTeste {
 protected:
  void Cidade(const std::string& AVersao, const std::string& ARota, const std::string& ALinhas = "") {
    Preparar({.Provedor = "SmarAPD", .Versao = AVersao, .Rota = ARota, .LinhasCidade = ALinhas});
    EsquemaDaVersao(AVersao);
  }
  // The SmarAPD schema of the version as the provider's "nfse.xsd".
  void EsquemaDaVersao(const std::string& AVersao) {
    const std::string origem =
        std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/SMARAPD/";
    const std::string destino = pasta.Path("Schemas/SmarAPD/" + AVersao);
    std::filesystem::create_directories(destino);
    const std::string arquivo = AVersao == "2.03" ? "nfse_v2-03.xsd" : "nfse_v2-04.xsd";
    for (const auto& [de, para] : {std::pair{arquivo, std::string("nfse.xsd")},
                                   std::pair{std::string("xmldsig-core-schema20020212.xsd"),
                                             std::string("xmldsig-core-schema20020212.xsd")}})
      std::filesystem::copy_file(origem + de, destino + "/" + para, std::filesystem::copy_options::overwrite_existing);
    nfse.Configuracoes().Arquivos().SetPathSchemas(pasta.Path("Schemas") + "/");
  }
  void Emitir(TmodoEnvio AModo, std::initializer_list<const char*> ARps = {"17", "18"}) {
    Notas(ARps);
    nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
    nfse.WebService().Emite.Clear();
    nfse.WebService().Emite.ModoEnvio = AModo;
    nfse.WebService().Emite.Lote = "12";
    provedor->Emite();
  }
  // The batch (as asked), its query, the RPS query and the cancellation;
  // each must succeed. 2.04 signs the two queries, whose elements its
  // published schema gives no signature: the provider's own check is off
  // there (the route judges without the signatures, xmlsec1 checks them).
  void Rodada(TmodoEnvio AModo) {
    TWebServices& ws = nfse.WebService();
    if (provedor->GetConfigWebServices().VersaoDados == "2.04") provedor->GetConfigSchemas().Validar = false;
    Emitir(AModo);
    ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
    ws.ConsultaLoteRps.Protocolo = "202612290202";
    provedor->ConsultaLoteRps();
    ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
    ws.ConsultaNFSeporRps.NumRPS = "17";
    ws.ConsultaNFSeporRps.Serie = "A";
    provedor->ConsultaNFSeporRps();
    ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
    EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "345");
    ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
    ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
    provedor->CancelaNFSe();
    ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  }
  // The CDATA form's request, as the route recorded it: the element, no
  // action, the envelope's nfse declaration, the one "xml" child.
  static void ConferirFormaCDATA(const nlohmann::json& p, const std::string& AElemento) {
    SCOPED_TRACE(AElemento);
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    EXPECT_EQ(p["elemento"], "{" + kNsServico + "}" + AElemento);
    EXPECT_EQ(p["soapaction"], "\"\"") << p["soapaction"];
    const std::string corpo = p["corpo"];
    EXPECT_NE(corpo.find("xmlns:nfse=\"" + kNsServico + "\""), std::string::npos) << corpo.substr(0, 400);
    EXPECT_NE(corpo.find("<nfse:" + AElemento + "><xml><![CDATA[<"), std::string::npos) << corpo.substr(0, 600);
    EXPECT_EQ(corpo.find("nfseCabecMsg"), std::string::npos);
    for (const auto& parte : p["partes"]) EXPECT_EQ(parte["valido"], true) << parte["erro_xsd"];
  }
};

// 2.03: versions, signing and the faixa's final number; 2.04 by its
// city's "SubVersao": RPS signed and the provider's Id attribute only for
// 0 (absent, not a whole number, 0), the header rebuilt for 2.04.
TEST_F(ProvedorSmarAPD2, ConfiguracaoDasVersoesEDaSubVersao) {
  Cidade("2.03", "smarapd203");
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderSmarAPD203*>(provedor), nullptr);
  EXPECT_EQ(provedor->GetConfigWebServices().VersaoDados, "2.03");
  EXPECT_EQ(provedor->GetConfigWebServices().VersaoAtributo, "2.03");
  EXPECT_TRUE(provedor->GetConfigGeral().FaixaComNumeroFinal);
  EXPECT_EQ(provedor->GetConfigGeral().ModoEnvio, TmodoEnvio::meLoteSincrono);
  const TConfigAssinar& a = provedor->GetConfigAssinar();
  EXPECT_TRUE(a.LoteRps && a.ConsultarLote && a.ConsultarNFSeRps && a.CancelarNFSe && a.RpsGerarNFSe &&
              a.RpsSubstituirNFSe);
  EXPECT_FALSE(a.Rps || a.AtributoIdDoProvedor);

  const struct {
    const char* linhas;
    int subversao;
  } casos[] = {
      {"", 0}, {"Params=SubVersao:0\n", 0}, {"Params=SubVersao:abc\n", 0}, {"Params=SubVersao:1.5\n", 0},
      {"Params=SubVersao:1\n", 1}, {"Params=SubVersao:2\n", 2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.linhas);
    Cidade("2.04", "smarapd204", c.linhas);
    auto* p204 = dynamic_cast<TVozuNFSeProviderSmarAPD204*>(provedor);
    ASSERT_NE(p204, nullptr);
    EXPECT_EQ(p204->SubVersao(), c.subversao);
    const TConfigAssinar& b = provedor->GetConfigAssinar();
    EXPECT_EQ(b.Rps, c.subversao == 0);
    EXPECT_EQ(b.AtributoIdDoProvedor, c.subversao == 0);
    EXPECT_TRUE(b.LoteRps && b.ConsultarLote && b.ConsultarNFSeRps && b.CancelarNFSe && b.RpsGerarNFSe &&
                b.RpsSubstituirNFSe);
    EXPECT_EQ(provedor->GetConfigWebServices().VersaoDados, "2.04");
    EXPECT_TRUE(provedor->GetConfigMsgDados().LoteComPrestador);
    EXPECT_EQ(provedor->GetConfigMsgDados().Cabecalho,
              "<cabecalho versao=\"2.04\" xmlns=\"" + kNsLeiaute + "\"><versaoDados>2.04</versaoDados></cabecalho>");
  }
}

// 2.03: an asynchronous batch goes to "recepcionarLoteRps", the default
// mode to the synchronous operation; every message in CDATA in "xml", no
// header, no action, the batch and cancellation signatures verified.
TEST_F(ProvedorSmarAPD2, Versao203NaFormaCDATA) {
  Cidade("2.03", "smarapd203");
  Rodada(TmodoEnvio::meLoteAssincrono);
  Emitir(TmodoEnvio::meAutomatico);
  ASSERT_TRUE(nfse.WebService().Emite.Sucesso) << ErrosDaRespostaNFSe(nfse.WebService().Emite);
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 5u);
  const char* elementos[] = {"recepcionarLoteRps", "consultarLoteRps", "consultarNfsePorRps", "cancelarNfse",
                             "recepcionarLoteRpsSincrono"};
  for (size_t i = 0; i < pedidos.size(); ++i) ConferirFormaCDATA(pedidos[i], elementos[i]);
  for (size_t i : {0u, 3u, 4u}) {
    ASSERT_FALSE(pedidos[i]["partes"].empty());
    EXPECT_EQ(pedidos[i]["partes"][0]["assinado"], true) << pedidos[i]["partes"][0]["erro_assinatura"];
  }
  const std::string lote = pedidos[0]["partes"][0]["xml"];
  EXPECT_NE(lote.find("versao=\"2.03\""), std::string::npos);
  EXPECT_NE(lote.find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos);
  // The RPS themselves unsigned.
  EXPECT_EQ(lote.find("</InfDeclaracaoPrestacaoServico><Signature"), std::string::npos);
  ConferirSegredosMascarados();
}

// 2.04 without "SubVersao": the standard wrapper with the escaped header
// and message, the action the namespace + "/" + operation; each RPS signed
// under the provider's Id attribute, the issuer in "Prestador".
TEST_F(ProvedorSmarAPD2, Versao204NaFormaPadrao) {
  for (const char* linhas : {"", "Params=SubVersao:2\n"}) {
    SCOPED_TRACE(linhas);
    Cidade("2.04", "smarapd204", linhas);
    Rodada(TmodoEnvio::meLoteAssincrono);
    const auto pedidos = Pedidos();
    ASSERT_EQ(pedidos.size(), 4u);
    const char* operacoes[] = {"RecepcionarLoteRps", "ConsultarLoteRps", "ConsultarNfsePorRps", "CancelarNfse"};
    for (size_t i = 0; i < pedidos.size(); ++i) {
      SCOPED_TRACE(operacoes[i]);
      const auto& p = pedidos[i];
      EXPECT_EQ(p["recusa"], "") << p["recusa"];
      EXPECT_EQ(p["operacao"], operacoes[i]);
      EXPECT_EQ(p["soapaction"], kNsServico + "/" + operacoes[i]);
      const std::string corpo = p["corpo"];
      EXPECT_NE(corpo.find("<nfse:" + std::string(operacoes[i]) + "Request><nfseCabecMsg>&lt;cabecalho versao=\"2.04\""),
                std::string::npos)
          << corpo.substr(0, 600);
      for (const auto& parte : p["partes"]) EXPECT_EQ(parte["valido"], true) << parte["erro_xsd"];
    }
    const std::string lote = pedidos[0]["partes"][1]["xml"];
    const bool rpsAssinado = std::string(linhas).empty();
    EXPECT_EQ(lote.find("</InfDeclaracaoPrestacaoServico><Signature") != std::string::npos, rpsAssinado);
    EXPECT_NE(lote.find("<Prestador><CpfCnpj>"), std::string::npos) << lote.substr(0, 600);
    EXPECT_EQ(pedidos[0]["partes"][1]["assinado"], true) << pedidos[0]["partes"][1]["erro_assinatura"];
    EXPECT_EQ(pedidos[3]["partes"][1]["assinado"], true) << pedidos[3]["partes"][1]["erro_assinatura"];
  }
}

// 2.04 with "SubVersao" 1: the CDATA service of 2.03, the RPS unsigned,
// the signature's Id attribute "ID", judged by the 2.04 schema.
TEST_F(ProvedorSmarAPD2, Versao204SubVersaoUmNaFormaCDATA) {
  Cidade("2.04", "smarapd204_cdata", "Params=SubVersao:1\n");
  Rodada(TmodoEnvio::meLoteAssincrono);
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 4u);
  const char* elementos[] = {"recepcionarLoteRps", "consultarLoteRps", "consultarNfsePorRps", "cancelarNfse"};
  for (size_t i = 0; i < pedidos.size(); ++i) ConferirFormaCDATA(pedidos[i], elementos[i]);
  const std::string lote = pedidos[0]["partes"][0]["xml"];
  EXPECT_NE(lote.find("versao=\"2.04\""), std::string::npos);
  EXPECT_EQ(lote.find("</InfDeclaracaoPrestacaoServico><Signature"), std::string::npos);
  EXPECT_EQ(pedidos[0]["partes"][0]["assinado"], true) << pedidos[0]["partes"][0]["erro_assinatura"];
}

// Where each client looks for the service queries' answer: 2.03 "return"
// then "ConsultarNfseResposta"; 2.04's forms their own element, under
// "return" or "outputXML". An answer element without "return" comes whole.
TEST_F(ProvedorSmarAPD2, CaminhoDasRespostasDasConsultasDeServicos) {
  const auto resposta = [](const std::string& AEmbrulho, const std::string& AConteudo) {
    return "<?xml version=\"1.0\"?><soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<soapenv:Body><ns:R xmlns:ns=\"" + kNsServico + "\"><" + AEmbrulho + ">" +
           vero::foundation::EscaparTextoXml(AConteudo) + "</" + AEmbrulho + "></ns:R></soapenv:Body></soapenv:Envelope>";
  };
  const std::string lista = "<ListaMensagemRetorno><MensagemRetorno><Codigo>E9</Codigo><Mensagem>Sem notas</Mensagem>"
                            "</MensagemRetorno></ListaMensagemRetorno>";
  const struct {
    const char* versao;
    const char* linhas;
    const char* embrulho;
    const char* elemento;
    bool achado;  // the answer element is where the client looks
  } casos[] = {
      {"2.03", "", "return", "ConsultarNfseResposta", true},
      {"2.03", "", "return", "ConsultarNfseServicoPrestadoResposta", false},
      {"2.04", "", "outputXML", "ConsultarNfseServicoPrestadoResposta", true},
      {"2.04", "", "outputXML", "ConsultarNfseResposta", false},
      {"2.04", "", "return", "ConsultarNfseServicoPrestadoResposta", false},
      {"2.04", "Params=SubVersao:1\n", "return", "ConsultarNfseServicoPrestadoResposta", true},
      {"2.04", "Params=SubVersao:1\n", "return", "ConsultarNfseResposta", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.versao) + " " + c.linhas + c.embrulho + "/" + c.elemento);
    Preparar({.Provedor = "SmarAPD", .Versao = c.versao, .LinhasCidade = c.linhas,
              .Endereco = servidor.URLNFSe("eco-smarapd2")});
    EsquemaDaVersao(c.versao);
    const std::string conteudo =
        std::string("<") + c.elemento + " xmlns=\"" + kNsLeiaute + "\">" + lista + "</" + c.elemento + ">";
    servidor.DefinirRespostaNFSe(200, resposta(c.embrulho, conteudo));
    TNFSeConsultaNFSeResponse& r = nfse.WebService().ConsultaNFSe;
    r.Clear();
    r.InfConsultaNFSe().tpConsulta = TtpConsulta::tcServicoPrestado;
    r.InfConsultaNFSe().DataInicial = vero::rtl::EncodeDate(2024, 5, 1);
    r.InfConsultaNFSe().DataFinal = vero::rtl::EncodeDate(2024, 5, 31);
    provedor->ConsultaNFSe();
    EXPECT_EQ(r.XmlRetorno().rfind(std::string("<") + c.elemento, 0) == 0, c.achado) << r.XmlRetorno();
  }
  // A CDATA-form answer element without "return": the element whole.
  Preparar({.Provedor = "SmarAPD", .Versao = "2.03", .Endereco = servidor.URLNFSe("eco-smarapd2")});
  EsquemaDaVersao("2.03");
  servidor.DefinirRespostaNFSe(200, "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                                    "<soapenv:Body><ns:R xmlns:ns=\"urn:r\"><outro>1</outro></ns:R></soapenv:Body>"
                                    "</soapenv:Envelope>");
  nfse.WebService().ConsultaNFSeporRps.NumRPS = "17";
  nfse.WebService().ConsultaNFSeporRps.Serie = "A";
  provedor->ConsultaNFSeporRps();
  EXPECT_EQ(nfse.WebService().ConsultaNFSeporRps.XmlRetorno(), "<ns:R xmlns:ns=\"urn:r\"><outro>1</outro></ns:R>");
  // What went to the echo: no action, the message in CDATA.
  const auto eco = servidor.Pedidos();
  ASSERT_FALSE(eco.empty());
  const std::string corpo = eco.back().value("corpo", "");
  EXPECT_NE(corpo.find("<nfse:consultarNfsePorRps><xml><![CDATA[<ConsultarNfseRpsEnvio"), std::string::npos) << corpo;
}

// The factory: the own layout for 1.00, the two ABRASF generations for
// 2.03 and 2.04, whatever the own-API flag; no other version.
TEST(FabricaSmarAPD, VersoesEFlagDaAPIPropria) {
  TVozuNFSeX nfse;
  using M = TVozuNFSeXProviderManager;
  using V = TVersaoNFSe;
  for (bool api : {false, true}) {
    SCOPED_TRACE(api);
    auto p100 = M::GetProvider(nfse, TnfseProvedor::proSmarAPD, V::ve100, api);
    auto p203 = M::GetProvider(nfse, TnfseProvedor::proSmarAPD, V::ve203, api);
    auto p204 = M::GetProvider(nfse, TnfseProvedor::proSmarAPD, V::ve204, api);
    EXPECT_NE(dynamic_cast<TVozuNFSeProviderSmarAPD*>(p100.get()), nullptr);
    EXPECT_NE(dynamic_cast<TVozuNFSeProviderSmarAPD203*>(p203.get()), nullptr);
    EXPECT_NE(dynamic_cast<TVozuNFSeProviderSmarAPD204*>(p204.get()), nullptr);
    for (V v : {V::ve101, V::ve200, V::ve201, V::ve202})
      EXPECT_EQ(M::GetProvider(nfse, TnfseProvedor::proSmarAPD, v, api), nullptr);
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
