// The DSF providers through the factory. 1.00 against the stand-in's
// WSDL-driven route with São José dos Campos's WSDL (row "dsf"): header and
// message as CDATA in arg0 and arg1, no SOAP action, the message in the
// service's one-slash namespace, judged by the city's schema and xmlsec1.
// 2.00 and 2.03: the bare message, the declaration taken off after the
// schema step, and their reply clean-ups.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/VozuNFSeXWebserviceBase.h"
#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

using conv::TMetodo;

const std::string kSJCSP =
    std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/DSF/SJCSP/";
const std::string kDuasBarras = "http://www.abrasf.org.br/nfse.xsd";
const std::string kUmaBarra = "http:/www.abrasf.org.br/nfse.xsd";

size_t Contar(const std::string& s, const std::string& t) {
  size_t n = 0;
  for (size_t p = s.find(t); p != std::string::npos; p = s.find(t, p + t.size())) ++n;
  return n;
}

class DSF : public ::testing::Test {
 protected:
  void Preparar(const std::string& versao, const std::string& rota = "wsdl/dsf") {
    nfse = std::make_unique<TVozuNFSeX>();
    servidor.Reiniciar();
    pastaServidor = servidor.Pasta().string();
    for (const char* arq : {"nfse_wsdl.jsonl", "nfse_wsdl_falhas.json"}) std::filesystem::remove(pastaServidor + "/" + arq);
    std::ofstream ini(pasta.Path("servicos.ini"));
    ini << "[DSF]\nVersao=1.00\n[3549904]\nNome=São José dos Campos\nUF=SP\nProvedor=DSF\nVersao=" << versao
        << "\nProRecepcionar=" << servidor.URLNFSe(rota) << "\n";
    ini.close();
    PrepararComponenteNFSe(*nfse, pasta.Path("servicos.ini"), pasta.Path("notas"), servidor.ArquivoAC(), false);
    // The provider's own check before sending: the city's schema.
    const std::string xsd = pasta.Path("Schemas/DSF/" + versao);
    std::filesystem::create_directories(xsd);
    if (versao == "1.00") {
      std::filesystem::copy_file(kSJCSP + "nfse.xsd", xsd + "/nfse.xsd");
      std::filesystem::copy_file(kSJCSP + "xmldsig-core-schema20020212.xsd", xsd + "/xmldsig-core-schema20020212.xsd");
    }
    nfse->Configuracoes().Arquivos().SetPathSchemas(pasta.Path("Schemas") + "/");
    nfse->Configuracoes().Geral().SetCodigoMunicipio(3549904);
    provedor = dynamic_cast<TVozuNFSeXProvider*>(nfse->Provider());
    ASSERT_NE(provedor, nullptr);
  }

  void Lote(const std::string& discriminacao = "Suporte tecnico") {
    nfse->NotasFiscais().Clear();
    for (const char* n : {"701", "702"}) {
      TNFSe& nota = nfse->NotasFiscais().New().NFSe();
      PreencherRpsComponente(nota, n);
      nota.Servico.CodigoMunicipio = "3549904";
      nota.Servico.Discriminacao = discriminacao;
    }
  }

  std::vector<nlohmann::json> Pedidos() const {
    std::vector<nlohmann::json> r;
    std::ifstream f(pastaServidor + "/nfse_wsdl.jsonl");
    for (std::string linha; std::getline(f, linha);)
      if (!linha.empty()) r.push_back(nlohmann::json::parse(linha));
    return r;
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-nfse-dsf"};
  std::string pastaServidor;
  std::unique_ptr<TVozuNFSeX> nfse;
  TVozuNFSeXProvider* provedor = nullptr;
};

TEST_F(DSF, AFabricaDaUmaClassePorVersaoENenhumaParaOutra) {
  const struct {
    const char* versao;
    bool dsf, dsf200, dsf203;
  } casos[] = {{"1.00", true, false, false}, {"2.00", false, true, false}, {"2.03", false, true, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.versao);
    Preparar(c.versao);
    EXPECT_EQ(dynamic_cast<TVozuNFSeProviderDSF*>(provedor) != nullptr, c.dsf);
    EXPECT_EQ(dynamic_cast<TVozuNFSeProviderDSF200*>(provedor) != nullptr, c.dsf200);
    EXPECT_EQ(dynamic_cast<TVozuNFSeProviderDSF203*>(provedor) != nullptr, c.dsf203);
  }
}

// The batch of 1.00: the route finds its "V3" operation by the body
// element and the empty action, unwraps both CDATA arguments, judges the
// message (as the service reads it) with the city's schema and checks the
// batch's signature; the protocol comes back along "return".
TEST_F(DSF, LoteDa100EmCDATAComOCabecalhoFixoEONameSpaceDeUmaBarra) {
  Preparar("1.00");
  Lote("Linha \"um\" & <dois>");
  TNFSeEmiteResponse& e = nfse->WebService().Emite;
  e.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  e.Lote = "12";
  provedor->Emite();
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.Protocolo, "202612290077");
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  const auto& p = pedidos[0];
  EXPECT_EQ(p["recusa"], "");
  EXPECT_EQ(p["operacao"], "RecepcionarLoteRpsV3");
  // An empty action: the transport leaves the header out.
  EXPECT_EQ(p["soapaction"], "\"\"") << p["soapaction"];
  ASSERT_EQ(p["partes"].size(), 2u);
  EXPECT_EQ(p["partes"][0]["nome"], "arg0");
  EXPECT_EQ(p["partes"][1]["nome"], "arg1");
  EXPECT_EQ(p["partes"][1]["valido"], true) << p["partes"][1]["erro_xsd"];
  EXPECT_EQ(p["partes"][1]["assinado"], true) << p["partes"][1]["erro_assinatura"];
  // On the wire: both arguments in CDATA, the message only in the one-slash
  // form, the envelope's declaration in the usual one.
  const std::string corpo = p["corpo"];
  EXPECT_NE(corpo.find("<nfse:RecepcionarLoteRpsV3><arg0><![CDATA[" + std::string(kCabecalhoDSF) +
                       "]]></arg0><arg1><![CDATA["),
            std::string::npos)
      << corpo;
  const std::string arg1 = corpo.substr(corpo.find("<arg1>"));
  EXPECT_EQ(arg1.find(kDuasBarras), std::string::npos) << arg1;
  EXPECT_GE(Contar(arg1, kUmaBarra), 1u);
  EXPECT_NE(corpo.find("xmlns:nfse=\"" + kDuasBarras + "\""), std::string::npos);
  // The caller's quote, "&" and "<" reach the service as text.
  EXPECT_NE(arg1.find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos) << arg1;
}

// Each 1.00 query and the cancellation, through the factory's provider.
TEST_F(DSF, ConsultasECancelamentoDa100) {
  Preparar("1.00");
  {
    TNFSeConsultaSituacaoResponse& r = nfse->WebService().ConsultaSituacao;
    r.Protocolo = "202612290077";
    r.Lote = "12";
    provedor->ConsultaSituacao();
    EXPECT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
    EXPECT_EQ(Pedidos().back()["operacao"], "ConsultarSituacaoLoteRpsV3");
    EXPECT_EQ(Pedidos().back()["recusa"], "");
  }
  {
    Lote();
    nfse->NotasFiscais().Items(0).NFSe().IdentificacaoRps.Numero = "10";
    TNFSeConsultaNFSeporRpsResponse& r = nfse->WebService().ConsultaNFSeporRps;
    r.NumRPS = "10";
    r.Serie = "A1";
    r.Tipo = "1";
    provedor->ConsultaNFSeporRps();
    EXPECT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
    const auto p = Pedidos().back();
    EXPECT_EQ(p["operacao"], "ConsultarNfsePorRpsV3");
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    ASSERT_EQ(r.Resumos().Count(), 1);
    EXPECT_EQ(r.Resumos()[0]->NumeroNota, "201");
  }
  {
    TNFSeConsultaLoteRpsResponse& r = nfse->WebService().ConsultaLoteRps;
    r.Protocolo = "202612290077";
    provedor->ConsultaLoteRps();
    EXPECT_EQ(Pedidos().back()["operacao"], "ConsultarLoteRpsV3");
    EXPECT_EQ(Pedidos().back()["recusa"], "") << Pedidos().back()["recusa"];
    EXPECT_EQ(r.Erros().Count(), 0) << ErrosDaRespostaNFSe(r);
  }
  {
    TNFSeCancelaNFSeResponse& r = nfse->WebService().CancelaNFSe;
    r.InfCancelamento().NumeroNFSe = "201";
    r.InfCancelamento().CodCancelamento = "1";
    r.InfCancelamento().MotCancelamento = "Erro \"de\" & <digitacao>";
    provedor->CancelaNFSe();
    const auto p = Pedidos().back();
    EXPECT_EQ(p["operacao"], "CancelarNfseV3");
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    ASSERT_EQ(p["partes"].size(), 2u);
    EXPECT_EQ(p["partes"][1]["assinado"], true) << p["partes"][1]["erro_assinatura"];
    EXPECT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
    EXPECT_TRUE(r.SucessoCanc);
  }
}

// The service's faults and pages reach the caller as the run's one X999.
TEST_F(DSF, FalhasDoServicoSaoOErroDaRodada) {
  Preparar("1.00");
  for (const char* modo : {"fault", "html", "texto"}) {
    SCOPED_TRACE(modo);
    std::ofstream(pastaServidor + "/nfse_wsdl_falhas.json")
        << nlohmann::json{{"RecepcionarLoteRpsV3", {{"modo", modo}}}}.dump();
    Lote();
    TNFSeEmiteResponse& e = nfse->WebService().Emite;
    e.ModoEnvio = TmodoEnvio::meLoteAssincrono;
    e.Lote = "13";
    provedor->Emite();
    EXPECT_FALSE(e.Sucesso);
    ASSERT_EQ(e.Erros().Count(), 1) << ErrosDaRespostaNFSe(e);
    EXPECT_EQ(e.Erros()[0]->Codigo, "X999");
    EXPECT_EQ(e.Erros()[0]->Descricao.rfind("Erro de Conexão: ", 0), 0u) << e.Erros()[0]->Descricao;
  }
}

// Every schema namespace of the message goes one-slash, the header as it
// is; a message without it travels unchanged.
TEST_F(DSF, ONameSpaceDaMensagemTrocadoTodasAsVezesEOCabecalhoIntacto) {
  Preparar("1.00");
  const std::string tres = "<A xmlns=\"" + kDuasBarras + "\"><B xmlns=\"" + kDuasBarras + "\"/><C>" + kDuasBarras +
                           "</C></A>";
  const struct {
    std::string mensagem, esperada;
  } casos[] = {
      {tres, "<A xmlns=\"" + kUmaBarra + "\"><B xmlns=\"" + kUmaBarra + "\"/><C>" + kUmaBarra + "</C></A>"},
      {"<A xmlns=\"urn:outro\"/>", "<A xmlns=\"urn:outro\"/>"},
  };
  const std::string cabecalho = "<cabecalho xmlns=\"" + kDuasBarras + "\"/>";
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mensagem);
    auto ws = provedor->CriarServiceClient(TMetodo::tmRecepcionar);
    try {
      ws->RecepcionarLoteRps(cabecalho, c.mensagem);
    } catch (const std::exception&) {
      // The route refuses a message outside its schema; what went is logged.
    }
    const std::string corpo = Pedidos().back()["corpo"];
    EXPECT_NE(corpo.find("<arg0><![CDATA[" + cabecalho + "]]></arg0><arg1><![CDATA[" + c.esperada + "]]></arg1>"),
              std::string::npos)
        << corpo;
  }
}

// The header 1.00 sends is the fixed one whatever the versions say.
TEST_F(DSF, CabecalhoFixoComVersao3) {
  Preparar("1.00");
  EXPECT_EQ(provedor->GetConfigMsgDados().Cabecalho, std::string(kCabecalhoDSF));
  EXPECT_EQ(provedor->GetConfigWebServices().VersaoDados, "1.00");
  EXPECT_EQ(provedor->GetConfigMsgDados().XmlRps.NameSpace, kDuasBarras);
}

// Settings of the three generations.
TEST_F(DSF, ConfiguracaoDeCadaGeracao) {
  struct TCaso {
    const char* versao;
    std::string quebra, versaoDados, ns;
    bool consultaAssinada, cancelamentoAssinado, rpsAssinado;
  };
  const TCaso casos[] = {
      {"1.00", ";", "1.00", kDuasBarras, false, true, false},
      {"2.00", "&#xD;&#xA;", "2.00", kDuasBarras, false, false, true},
      {"2.03", "\\s\\n", "2.03", "", true, true, true},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.versao);
    Preparar(c.versao);
    EXPECT_EQ(provedor->GetConfigGeral().QuebradeLinha, c.quebra);
    EXPECT_EQ(provedor->GetConfigWebServices().VersaoDados, c.versaoDados);
    EXPECT_EQ(provedor->GetConfigWebServices().VersaoAtributo, c.versaoDados);
    EXPECT_EQ(provedor->GetConfigMsgDados().LoteRps.NameSpace, c.ns);
    EXPECT_EQ(provedor->GetConfigMsgDados().CancelarNFSe.NameSpace, c.ns);
    EXPECT_EQ(provedor->GetConfigAssinar().ConsultarLote, c.consultaAssinada);
    EXPECT_EQ(provedor->GetConfigAssinar().CancelarNFSe, c.cancelamentoAssinado);
    EXPECT_EQ(provedor->GetConfigAssinar().Rps, c.rpsAssinado);
    EXPECT_TRUE(provedor->GetConfigAssinar().LoteRps);
  }
}

// 2.00 and 2.03: the message bare inside the operation element, in the
// prefix of the ABRASF service namespace, no header, no action.
TEST_F(DSF, OperacoesDa200ComAMensagemNua) {
  for (const char* versao : {"2.00", "2.03"}) {
    SCOPED_TRACE(versao);
    Preparar(versao);
    const struct {
      TMetodo metodo;
      std::string (TVozuNFSeXWebservice::*chamar)(const std::string&, const std::string&);
      const char* elemento;
    } casos[] = {
        {TMetodo::tmRecepcionar, &TVozuNFSeXWebservice::RecepcionarLoteRps, "RecepcionarLoteRps"},
        {TMetodo::tmRecepcionarSincrono, &TVozuNFSeXWebservice::RecepcionarLoteRpsSincrono,
         "RecepcionarLoteRpsSincrono"},
        {TMetodo::tmGerar, &TVozuNFSeXWebservice::GerarNFSe, "GerarNfse"},
        {TMetodo::tmConsultarNFSePorFaixa, &TVozuNFSeXWebservice::ConsultarNFSePorFaixa, "ConsultarNfseFaixa"},
        {TMetodo::tmCancelarNFSe, &TVozuNFSeXWebservice::CancelarNFSe, "CancelarNfse"},
        {TMetodo::tmSubstituirNFSe, &TVozuNFSeXWebservice::SubstituirNFSe, "SubstituirNfse"},
    };
    for (const auto& c : casos) {
      SCOPED_TRACE(c.elemento);
      auto ws = provedor->CriarServiceClient(c.metodo);
      try {
        ((*ws).*c.chamar)("<cabecalho/>", "<M>1</M>");
      } catch (const std::exception&) {
        // Not an operation of this WSDL: refused, logged.
      }
      const auto p = Pedidos().back();
      const std::string corpo = p["corpo"];
      EXPECT_NE(corpo.find(std::string("<nfse:") + c.elemento + "><M>1</M></nfse:" + c.elemento + ">"),
                std::string::npos)
          << corpo;
      EXPECT_EQ(corpo.find("cabecalho"), std::string::npos) << corpo;
      EXPECT_NE(corpo.find("xmlns:nfse=\"http://nfse.abrasf.org.br\""), std::string::npos) << corpo;
      EXPECT_EQ(p["soapaction"], "\"\"") << p["soapaction"];
    }
    // The batch situation and the plain query are no operations of theirs.
    auto ws = provedor->CriarServiceClient(TMetodo::tmConsultarSituacao);
    EXPECT_THROW(ws->ConsultarSituacaoLoteRps("", "<M/>"), std::exception);
  }
}

// The schema step of 2.00 and 2.03 takes the first default declaration of
// the schema namespace off the message, also when the judgement failed
// (no schema here); a later one stays.
TEST_F(DSF, ADeclaracaoSaiDepoisDoEsquemaMesmoQuandoEleFalha) {
  Preparar("2.00");
  // A schema of the namespace that declares no message at all.
  pasta.Write("Schemas/DSF/2.00/nfse.xsd",
              "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"" + kDuasBarras +
                  "\"><xs:element name=\"Outro\"/></xs:schema>");
  Lote();
  TNFSeEmiteResponse& e = nfse->WebService().Emite;
  e.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  e.Lote = "14";
  provedor->Emite();
  ASSERT_GE(e.Erros().Count(), 1);
  EXPECT_EQ(e.Erros()[0]->Codigo, "X800") << ErrosDaRespostaNFSe(e);
  const std::string& xml = e.XmlEnvio();
  ASSERT_EQ(xml.rfind("<EnviarLoteRpsEnvio", 0), 0u) << xml;
  const std::string raiz = xml.substr(0, xml.find('>'));
  EXPECT_EQ(raiz.find("xmlns="), std::string::npos) << raiz;
  EXPECT_NE(xml.find("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">"), std::string::npos);
  EXPECT_TRUE(Pedidos().empty());

  // Only the first declaration goes.
  class TAberto : public TVozuNFSeProviderDSF200 {
   public:
    using TVozuNFSeProviderDSF200::TVozuNFSeProviderDSF200;
    using TVozuNFSeProviderDSF200::ValidarSchema;
  };
  auto aberto = TVozuNFSeXProvider::Criar<TAberto>(nfse.get());
  const std::string decl = " xmlns=\"" + kDuasBarras + "\"";
  TNFSeEmiteResponse r;
  r.SetXmlEnvio("<EnviarLoteRpsEnvio" + decl + "><LoteRps" + decl + "/></EnviarLoteRpsEnvio>");
  aberto->ValidarSchema(r, TMetodo::tmRecepcionar);
  ASSERT_EQ(r.Erros().Count(), 1);
  EXPECT_EQ(r.Erros()[0]->Codigo, "X800");
  EXPECT_EQ(r.XmlEnvio(), "<EnviarLoteRpsEnvio><LoteRps" + decl + "/></EnviarLoteRpsEnvio>");
}

// 2.03 end to end on the stand-in's echo route: the signed batch without
// any namespace, bare in its operation element; an ANSI reply with its
// declaration, read after the clean-up. (No schema judges a message
// without namespace: the check before sending is off here.)
class TDSF203SemEsquema : public TVozuNFSeProviderDSF203 {
 public:
  using TVozuNFSeProviderDSF203::TVozuNFSeProviderDSF203;
  void AjustarConfiguracao() override { GetConfigSchemas().Validar = false; }
};

TEST_F(DSF, Lote203NoEcoSemNameSpaceERespostaAnsiLida) {
  Preparar("2.03", "eco-dsf");
  nfse->FabricaProvedor = [](TVozuNFSeX& c, TnfseProvedor, TVersaoNFSe, bool) -> std::unique_ptr<IVozuNFSeXProvider> {
    return TVozuNFSeXProvider::Criar<TDSF203SemEsquema>(&c);
  };
  nfse->CriarProvedor();
  auto* p203 = dynamic_cast<TVozuNFSeXProvider*>(nfse->Provider());
  ASSERT_NE(dynamic_cast<TDSF203SemEsquema*>(p203), nullptr);
  servidor.DefinirRespostaNFSe(
      200,
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
      "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
      "<ns2:RecepcionarLoteRpsSincronoResponse xmlns:ns2=\"http://nfse.abrasf.org.br\">"
      "&lt;EnviarLoteRpsSincronoResposta&gt;&lt;NumeroLote&gt;12&lt;/NumeroLote&gt;"
      "&lt;DataRecebimento&gt;2026-12-29T09:30:00&lt;/DataRecebimento&gt;&lt;Protocolo&gt;S\xE3o77&lt;/Protocolo&gt;"
      "&lt;/EnviarLoteRpsSincronoResposta&gt;</ns2:RecepcionarLoteRpsSincronoResponse></soap:Body></soap:Envelope>");
  Lote();
  TNFSeEmiteResponse& e = nfse->WebService().Emite;
  e.ModoEnvio = TmodoEnvio::meLoteSincrono;
  e.Lote = "12";
  p203->Emite();
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.Protocolo, "S\xC3\xA3o77");
  const auto pedidos = servidor.Pedidos();
  ASSERT_FALSE(pedidos.empty());
  const std::string corpo = pedidos.back()["corpo"];
  EXPECT_NE(corpo.find("<nfse:RecepcionarLoteRpsSincrono><EnviarLoteRpsSincronoEnvio><LoteRps"), std::string::npos)
      << corpo;
  EXPECT_EQ(corpo.find(kDuasBarras), std::string::npos) << corpo;
  EXPECT_EQ(corpo.find("cabecalho"), std::string::npos) << corpo;
  // Each RPS and the batch signed.
  EXPECT_EQ(Contar(corpo, "<Signature "), 3u) << corpo;
  EXPECT_NE(corpo.find("</EnviarLoteRpsSincronoEnvio></nfse:RecepcionarLoteRpsSincrono>"), std::string::npos);
}

// The reply clean-ups: 2.00 escapes the decoded bare "&" again; 2.03 first
// makes an ANSI reply UTF-8 and drops its declaration; 1.00 decodes.
TEST_F(DSF, LimpezaDasRespostas) {
  const std::string corpo200 =
      "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
      "<R>&lt;EnviarLoteRpsResposta&gt;  &lt;Mensagem&gt;A &amp;amp; B&lt;/Mensagem&gt;\n"
      "&lt;/EnviarLoteRpsResposta&gt;</R></soap:Body></soap:Envelope>";
  const std::string ansi = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
                           "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                           "<R>&lt;M&gt;S\xE3o&lt;/M&gt;</R></soap:Body></soap:Envelope>";
  struct TCaso {
    const char* versao;
    std::string resposta, esperado;
  };
  const TCaso casos[] = {
      {"2.00", corpo200, "<R><EnviarLoteRpsResposta><Mensagem>A &amp;amp; B</Mensagem></EnviarLoteRpsResposta></R>"},
      {"2.03", ansi, "<R><M>S\xC3\xA3o</M></R>"},
      {"1.00", ansi, "<R><M>S\xC3\xA3o</M></R>"},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.versao);
    Preparar(c.versao);
    auto ws = provedor->CriarServiceClient(TMetodo::tmRecepcionar);
    EXPECT_EQ(ws->TratarXmlRetornado(c.resposta), c.esperado);
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
