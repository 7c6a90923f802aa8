// The Betha providers through the factory against the stand-in. 1.00: the
// city's published descriptions, one per service; the message is the SOAP
// body, judged by the per-message schemas and xmlsec1 in the prefixed
// form, in the default namespace (no schema here compiles) with
// sub-version 1. 2.02: the escaped "tns:" wrappers judged by the 2.02
// schema.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/providers/Betha/BethaProvider.h"
#include "documents/nfse/providers/VozuNFSeXProviderManager.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

using conv::TMetodo;

const std::string kNs = std::string(kNameSpaceBetha);

class BethaProvedor : public TRotaWsdlTeste {
 protected:
  // The city with every service on its own row of the form ("betha" or
  // "betha1") and further lines of its section.
  void Cidade(const std::string& AForma, const std::string& ALinhas = "") {
    const auto url = [&](const char* servico) { return servidor.URLNFSe("wsdl/" + AForma + "_" + servico); };
    Preparar({.Provedor = "Betha",
              .Versao = "1.00",
              .Rota = AForma + "_recepcionar",
              .LinhasCidade = "ProConsultarSituacao=" + url("situacao") + "\nProConsultarLote=" + url("lote") +
                              "\nProConsultarNFSeRps=" + url("rps") + "\nProConsultarNFSe=" + url("nfse") +
                              "\nProCancelarNFSe=" + url("cancelar") + "\n" + ALinhas,
              .Esquemas = "xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/BETHA"});
    betha = dynamic_cast<TVozuNFSeProviderBetha*>(provedor);
    ASSERT_NE(betha, nullptr);
  }
  void Emitir() {
    Notas({"10", "11"});
    nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
    nfse.WebService().Emite.ModoEnvio = TmodoEnvio::meLoteAssincrono;
    nfse.WebService().Emite.Lote = "12";
    provedor->Emite();
  }
  // Every service once; each must succeed.
  void Rodada() {
    TWebServices& ws = nfse.WebService();
    Emitir();
    ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
    EXPECT_EQ(ws.Emite.Protocolo, "100202612290001");
    ws.ConsultaSituacao.Protocolo = ws.Emite.Protocolo;
    provedor->ConsultaSituacao();
    ASSERT_TRUE(ws.ConsultaSituacao.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaSituacao);
    EXPECT_EQ(ws.ConsultaSituacao.Situacao, "4");
    ws.ConsultaLoteRps.Protocolo = ws.Emite.Protocolo;
    provedor->ConsultaLoteRps();
    ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
    ws.ConsultaNFSeporRps.NumRPS = "10";
    ws.ConsultaNFSeporRps.Serie = "A1";
    provedor->ConsultaNFSeporRps();
    ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
    EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "201");
    ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
    ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "201";
    provedor->ConsultaNFSe();
    ASSERT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
    ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "201";
    ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
    provedor->CancelaNFSe();
    ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  }

  TVozuNFSeProviderBetha* betha = nullptr;
};

// Without the parameter, or with one that is not 1: the roots in "ns3",
// their content unqualified, each judged by its own schema; the RPS, batch
// and cancellation signatures hold as sent.
TEST_F(BethaProvedor, FormaPrefixadaJulgadaPorEsquemaESemAcao) {
  Cidade("betha");
  Rodada();
  EXPECT_EQ(provedor->GetConfigMsgDados().Prefixo, "ns3");
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 6u);
  const struct {
    const char *operacao, *elemento;
    bool assinado;
  } esperados[] = {
      {"EnviarLoteRpsEnvio", "EnviarLoteRpsEnvio", true},
      {"ConsultarSituacaoLoteRpsEnvio", "ConsultarSituacaoLoteRpsEnvio", false},
      {"ConsultarLoteRpsEnvio", "ConsultarLoteRpsEnvio", false},
      {"ConsultarNfsePorRpsEnvio", "ConsultarNfsePorRpsEnvio", false},
      {"ConsultarNfseEnvio", "ConsultarNfseEnvio", false},
      {"CancelarNfseEnvio", "CancelarNfseEnvio", true},
  };
  for (size_t i = 0; i < pedidos.size(); ++i) {
    const auto& p = pedidos[i];
    ConferirPedido(p, esperados[i].operacao, esperados[i].assinado);
    // No action: the header all the same, the quoted empty string.
    EXPECT_EQ(p["soapaction"], "\"\"") << p["soapaction"];
    EXPECT_EQ(p["elemento"], "{" + kNs + "}" + esperados[i].elemento);
    ASSERT_EQ(p["partes"].size(), 1u);
    // Judged by its schema, not passed unjudged.
    EXPECT_EQ(p["partes"][0]["valido"], true) << p["partes"][0]["xml"];
    const std::string corpo = p["corpo"];
    EXPECT_NE(corpo.find("<soapenv:Body><ns3:" + std::string(esperados[i].elemento) + " xmlns:ns3=\"" + kNs + "\">"),
              std::string::npos)
        << corpo;
  }
  const std::string lote = pedidos[0]["partes"][0]["xml"];
  EXPECT_NE(lote.find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos) << lote;
  // The cancellation is signed wrapped, its reference the Id of the
  // request's content (xmlsec1 verified it above as sent).
  const std::string canc = nfse.WebService().CancelaNFSe.XmlEnvio();
  EXPECT_EQ(canc.rfind("<ns3:CancelarNfseEnvio xmlns:ns3=\"" + kNs + "\"><Pedido>", 0), 0u) << canc;
  EXPECT_NE(canc.find("</Signature></Pedido></ns3:CancelarNfseEnvio>"), std::string::npos) << canc;
  EXPECT_NE(canc.find("<Reference URI=\"#"), std::string::npos) << canc;
  ConferirSegredosMascarados();
}

TEST_F(BethaProvedor, SubVersaoQueNaoEhUmDaAFormaPrefixada) {
  for (const char* linha : {"", "Params=SubVersao:abc\n", "Params=SubVersao:2\n", "Params=SubVersao:0\n"}) {
    SCOPED_TRACE(linha);
    Cidade("betha", linha);
    EXPECT_EQ(betha->GetSubVersao() == 1, false);
    EXPECT_EQ(provedor->GetConfigSchemas().Recepcionar, "servico_enviar_lote_rps_envio_v01.xsd");
    EXPECT_EQ(provedor->GetConfigSchemas().ConsultarNFSeRps, "servico_consultar_nfse_rps_envio_v01.xsd");
    // A service without a schema of its own is not offered.
    EXPECT_EQ(provedor->GetConfigSchemas().ConsultarNFSePorFaixa, "***");
    Emitir();
    ASSERT_TRUE(nfse.WebService().Emite.Sucesso) << ErrosDaRespostaNFSe(nfse.WebService().Emite);
    EXPECT_EQ(nfse.WebService().Emite.XmlEnvio().rfind("<ns3:EnviarLoteRpsEnvio xmlns:ns3=\"" + kNs + "\"><LoteRps", 0),
              0u);
  }
}

// Sub-version 1: the default namespace, the RPS query under its other
// name, one schema for every message, three answers under "return".
TEST_F(BethaProvedor, SubVersaoUmSemPrefixoERespostasEmReturn) {
  Cidade("betha1", "Params=SubVersao:1\n");
  EXPECT_EQ(betha->GetSubVersao(), 1);
  for (const std::string& xsd : {provedor->GetConfigSchemas().Recepcionar, provedor->GetConfigSchemas().CancelarNFSe,
                                 provedor->GetConfigSchemas().ConsultarNFSePorFaixa})
    EXPECT_EQ(xsd, "nfse_betha_v01.xsd");
  // That schema does not compile: the provider does not judge with it.
  provedor->GetConfigSchemas().Validar = false;
  Rodada();
  EXPECT_EQ(provedor->GetConfigMsgDados().Prefixo, "");
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 6u);
  const char* raizes[] = {"EnviarLoteRpsEnvio", "ConsultarSituacaoLoteRpsEnvio", "ConsultarLoteRpsEnvio",
                          "ConsultarNfseRpsEnvio", "ConsultarNfseEnvio", "CancelarNfseEnvio"};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    // The batch and the cancellation are signed.
    ConferirPedido(pedidos[i], raizes[i], i == 0 || i == 5);
    const std::string corpo = pedidos[i]["corpo"];
    EXPECT_NE(corpo.find("<soapenv:Body><" + std::string(raizes[i]) + " xmlns=\"" + kNs + "\">"), std::string::npos)
        << corpo;
  }
}

// The reply clean-up: "&amp;" arrives as the four characters "\s\n"; the
// misspelt cancellation answer is read as the right one.
TEST_F(BethaProvedor, RespostasLimpas) {
  Cidade("betha");
  Rodada();
  TWebServices& ws = nfse.WebService();
  EXPECT_NE(ws.ConsultaNFSeporRps.XmlRetorno().find("Pecas \\s\\n servicos"), std::string::npos)
      << ws.ConsultaNFSeporRps.XmlRetorno();
  EXPECT_NE(ws.CancelaNFSe.XmlRetorno().find("<CancelarNfseResposta"), std::string::npos)
      << ws.CancelaNFSe.XmlRetorno();
  EXPECT_EQ(ws.CancelaNFSe.XmlRetorno().find("Reposta"), std::string::npos);
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd", ws.CancelaNFSe.RetCancelamento().DataHora), "2026-12-29");
}

// The clean-up of each generation, reply as it comes -> text the reply
// steps read. 1.00 turns "&amp;" into the four characters "\s\n" before
// decoding, so a text's ampersand becomes them; 2.02 does it before
// decoding the escaped reply, where the ampersand is "&amp;amp;".
TEST(BethaLimpeza, RespostaComoChegaETextoLido) {
  const std::string env = "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>";
  const std::string fim = "</soap:Body></soap:Envelope>";
  const struct {
    const char *versao, *resposta, *lido;
  } casos[] = {
      {"1.00", "<ns3:CancelarNfseReposta xmlns:ns3=\"x\"><a>P &amp; S</a></ns3:CancelarNfseReposta>",
       "<CancelarNfseResposta xmlns:ns3=\"x\"><a>P \\s\\n S</a></CancelarNfseResposta>"},
      {"1.00", "<ns2:R xmlns:ns2=\"x\"><return>&lt;a&gt;P&lt;/a&gt;</return></ns2:R>",
       "<R xmlns:ns2=\"x\"><return><a>P</a></return></R>"},
      {"2.02", "<ns2:R xmlns:ns2=\"x\"><return>&lt;?xml version=\"1.0\"?&gt;&lt;a&gt;P &amp;amp; S&lt;/a&gt; </return></ns2:R>",
       "<ns2:R xmlns:ns2=\"x\"><return><a>P \\s\\namp; S</a></return></ns2:R>"},
  };
  vero::testsupport::TToolSandbox pasta{"vero-nfse-betha-limpeza"};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.resposta);
    TVozuNFSeX nfse;
    std::ofstream(pasta.Path("servicos.ini")) << "[Betha]\n[3000001]\nNome=Cidade\nUF=SC\nProvedor=Betha\nVersao="
                                              << c.versao << "\nProRecepcionar=http://127.0.0.1:9/x\n";
    PrepararComponenteNFSe(nfse, pasta.Path("servicos.ini"), pasta.Path("notas"), "", false);
    nfse.Configuracoes().Geral().SetCodigoMunicipio(3000001);
    nfse.CriarProvedor();
    auto* p = dynamic_cast<TVozuNFSeXProvider*>(nfse.Provider());
    ASSERT_NE(p, nullptr);
    auto ws = p->CriarServiceClient(TMetodo::tmCancelarNFSe);
    EXPECT_EQ(ws->TratarXmlRetornado(env + c.resposta + fim), c.lido);
  }
}

// A malformed or empty answer: the run's errors, the provider serves on.
TEST_F(BethaProvedor, RespostaVaziaOuFaltaDaURL) {
  Cidade("betha");
  Falhar("ConsultarLoteRpsEnvio", "vazio");
  nfse.WebService().ConsultaLoteRps.Protocolo = "1";
  provedor->ConsultaLoteRps();
  const std::string erros = ErrosDaRespostaNFSe(nfse.WebService().ConsultaLoteRps);
  EXPECT_EQ(erros.rfind("X999 Erro de Conexão: ", 0), 0u) << erros;
  EXPECT_NE(erros.find("WebService retornou um XML vazio."), std::string::npos) << erros;
  // And the provider serves on.
  nfse.WebService().ConsultaSituacao.Protocolo = "1";
  provedor->ConsultaSituacao();
  EXPECT_TRUE(nfse.WebService().ConsultaSituacao.Sucesso) << ErrosDaRespostaNFSe(nfse.WebService().ConsultaSituacao);
  provedor->GetConfigWebServices().Producao.ConsultarNFSe.clear();
  provedor->GetConfigWebServices().Producao.Recepcionar.clear();
  try {
    provedor->CriarServiceClient(TMetodo::tmConsultarNFSe);
    FAIL();
  } catch (const EVozuDFeException& e) {
    EXPECT_STREQ(e.what(), "Não informado a URL de Produção, favor entrar em contato com a Prefeitura ou Provedor.");
  }
}

TEST_F(BethaProvedor, CondicaoDePagamento) {
  Cidade("betha");
  using CP = TnfseCondicaoPagamento;
  EXPECT_EQ(provedor->CondicaoPagamentoToStr(CP::cpCartaoCredito), "CARTAO_CREDITO");
  EXPECT_EQ(provedor->CondicaoPagamentoToStr(CP::cpCartaoDebito), "CARTAO_DEBITO");
  EXPECT_EQ(provedor->CondicaoPagamentoToStr(static_cast<CP>(5)), "");
  const struct {
    const char* codigo;
    bool ok;
    CP valor;
  } casos[] = {{"CARTAO_DEBITO", true, CP::cpCartaoDebito}, {"A_PRAZO", true, CP::cpAPrazo},
               {"", false, CP::cpAVista}, {"CARTAO", false, CP::cpAVista}};
  for (const auto& c : casos) {
    bool ok = !c.ok;
    EXPECT_EQ(provedor->StrToCondicaoPagamento(ok, c.codigo), c.valor) << c.codigo;
    EXPECT_EQ(ok, c.ok) << c.codigo;
  }
}

// ======== 2.02 ========

class Betha202Provedor : public TRotaWsdlTeste {
 protected:
  void SetUp() override {
    // No client certificate in the connection.
    Preparar({.Provedor = "Betha", .Versao = "2.02", .Rota = "betha202",
              .Esquemas = "xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/BETHA", .SemCertificado = true});
    ASSERT_NE(dynamic_cast<TVozuNFSeProviderBetha202*>(provedor), nullptr);
  }
};

TEST_F(Betha202Provedor, EmiteConsultaCancelaESubstituiNoEsquemaDaBetha) {
  TWebServices& ws = nfse.WebService();
  for (TmodoEnvio modo : {TmodoEnvio::meLoteAssincrono, TmodoEnvio::meLoteSincrono, TmodoEnvio::meUnitario}) {
    SCOPED_TRACE(static_cast<int>(modo));
    Notas(modo == TmodoEnvio::meUnitario ? std::initializer_list<const char*>{"17"}
                                         : std::initializer_list<const char*>{"17", "18"});
    nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
    ws.Emite.ModoEnvio = modo;
    ws.Emite.Lote = "15";
    provedor->Emite();
    ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
    const auto p = Pedidos().back();
    ConferirPedido(p, modo == TmodoEnvio::meUnitario       ? "GerarNfse"
                      : modo == TmodoEnvio::meLoteSincrono ? "RecepcionarLoteRpsSincrono"
                                                           : "RecepcionarLoteRps",
                   true);
    EXPECT_EQ(p["partes"].size(), 2u);
    const std::string corpo = p["corpo"];
    // Both escaped: a "<" of the message travels as "&lt;".
    EXPECT_NE(corpo.find("<nfseCabecMsg>&lt;cabecalho versao=\"2.02\" xmlns=\"" + kNs +
                         "\"&gt;&lt;versaoDados&gt;2.02&lt;/versaoDados&gt;&lt;/cabecalho&gt;</nfseCabecMsg>"),
              std::string::npos)
        << corpo;
    EXPECT_NE(corpo.find("xmlns:tns=\"" + kNs + "\""), std::string::npos) << corpo;
    if (modo != TmodoEnvio::meUnitario) {
      EXPECT_NE(ws.Emite.XmlEnvio().find("<LoteRps Id=\"lote15\""), std::string::npos) << ws.Emite.XmlEnvio();
    }
  }
  ws.ConsultaLoteRps.Protocolo = "202612290202";
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  ws.ConsultaNFSeporRps.NumRPS = "17";
  ws.ConsultaNFSeporRps.Serie = "A1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_NE(ws.ConsultaNFSeporRps.XmlRetorno().find("<Discriminacao>Pecas"), std::string::npos)
      << ws.ConsultaNFSeporRps.XmlRetorno().substr(0, 3000);
  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "345";
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroFinNFSe = "345";
  ws.ConsultaNFSe.InfConsultaNFSe().Pagina = 1;
  provedor->ConsultaNFSe();
  ASSERT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 7u);
  const char* acoes[] = {"RecepcionarLoteRpsEnvio", "RecepcionarLoteRpsSincronoEnvio", "GerarNfseEnvio",
                         "ConsultarLoteRpsEnvio",   "ConsultarNfseRpsEnvio",           "ConsultarNfseFaixaEnvio",
                         "CancelarNfseEnvio"};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    EXPECT_EQ(pedidos[i]["soapaction"], acoes[i]);
    EXPECT_EQ(pedidos[i]["recusa"], "") << pedidos[i].dump();
  }
  ConferirSegredosMascarados();
}

TEST_F(Betha202Provedor, IdDoLoteSemSeparador) {
  auto* p = dynamic_cast<TVozuNFSeProviderBetha202*>(provedor);
  provedor->GetConfigGeral().NomeAtributoId = "Id";
  EXPECT_EQ(p->DefinirIDLote("15"), " Id=\"lote15\"");
  EXPECT_EQ(p->DefinirIDLote("1\"5"), " Id=\"lote1&quot;5\"");
  provedor->GetConfigGeral().NomeAtributoId.clear();
  EXPECT_EQ(p->DefinirIDLote("15"), "");
}

// Only 1.00 and 2.02 (and the own API) have a provider.
TEST(BethaFabrica, VersoesSemProvedor) {
  using M = TVozuNFSeXProviderManager;
  TVozuNFSeX nfse;
  for (TVersaoNFSe v : {TVersaoNFSe::ve200, TVersaoNFSe::ve101, TVersaoNFSe::ve203, TVersaoNFSe::ve204})
    EXPECT_EQ(M::GetProvider(nfse, TnfseProvedor::proBetha, v, false), nullptr) << static_cast<int>(v);
  EXPECT_NE(dynamic_cast<TVozuNFSeProviderBetha*>(
                M::GetProvider(nfse, TnfseProvedor::proBetha, TVersaoNFSe::ve100, false).get()),
            nullptr);
  EXPECT_NE(dynamic_cast<TVozuNFSeProviderBetha202*>(
                M::GetProvider(nfse, TnfseProvedor::proBetha, TVersaoNFSe::ve202, false).get()),
            nullptr);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
