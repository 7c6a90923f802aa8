// The SOAP providers against the stand-in's WSDL-driven route
// (testsupport/sefaz/nfse_wsdl.py), which takes versions, actions, body
// elements and wrappers from the provider's published WSDL, judges the
// unwrapped messages with xmllint and xmlsec1 and answers reply fixtures.
// GestaoISS has no WSDL of its own in testdata/: it speaks the ABRASF 2.02
// service definition that cities publish unchanged, and is judged by one of
// those (row "abrasf202"). Ginfes and ISSFortaleza have none there at all.
// Last, the route's REST twin for the providers that post JSON.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "documents/core/xml/VozuDFeException.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/VozuNFSeXWebserviceBase.h"
#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "foundation/runtime/DateTime.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

using conv::TMetodo;

const std::string kXsdABRASF202 = std::string(VERO_TESTDATA_DIR) +
                                  "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/ABRASF/nfse_v2_02.xsd";
const std::string kAcao = "http://nfse.abrasf.org.br/RecepcionarLoteRps";
const std::string kProtocoloFixo = "202612290001";  // testdata/nfse-wsdl/abrasf202/RecepcionarLoteRps.xml

std::string Erros(TNFSeWebserviceResponse& r) {
  std::string s;
  for (int i = 0; i < r.Erros().Count(); ++i) s += r.Erros()[i]->Codigo + " " + r.Erros()[i]->Descricao + "\n";
  return s;
}

std::string Trocar(std::string s, const std::string& de, const std::string& para) {
  for (size_t k = s.find(de); k != std::string::npos; k = s.find(de, k + para.size())) s.replace(k, de.size(), para);
  return s;
}

class RotaWSDL : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor.Reiniciar();
    pastaServidor = servidor.Pasta().string();
    for (const char* arq : {"nfse_wsdl.jsonl", "nfse_wsdl_falhas.json"})
      std::filesystem::remove(pastaServidor + "/" + arq);
    std::ofstream ini(pasta.Path("servicos.ini"));
    ini << "[GestaoISS]\n[3000001]\nNome=Cidade Teste\nUF=PR\nProvedor=GestaoISS\nVersao=2.02\n"
        << "ProRecepcionar=" << servidor.URLNFSe("wsdl/abrasf202") << "\n";
    ini.close();
    auto& conf = nfse.Configuracoes();
    PrepararComponenteNFSe(nfse, pasta.Path("servicos.ini"), pasta.Path("notas"), servidor.ArquivoAC(), false);
    nfse.FabricaProvedor = [](TVozuNFSeX& c, TnfseProvedor, TVersaoNFSe, bool) -> std::unique_ptr<IVozuNFSeXProvider> {
      return TVozuNFSeXProvider::Criar<TVozuNFSeProviderGestaoISS202>(&c);
    };
    // The provider's own schema check before sending: its "nfse.xsd" is the
    // ABRASF 2.02 one.
    const std::string xsd = pasta.Path("Schemas/GestaoISS/2.02");
    std::filesystem::create_directories(xsd);
    std::filesystem::copy_file(kXsdABRASF202, xsd + "/nfse.xsd");
    std::filesystem::copy_file(std::filesystem::path(kXsdABRASF202).parent_path() / "xmldsig-core-schema20020212.xsd",
                               xsd + "/xmldsig-core-schema20020212.xsd");
    conf.Arquivos().SetPathSchemas(pasta.Path("Schemas") + "/");
    conf.Geral().SetCodigoMunicipio(3000001);
    provedor = dynamic_cast<TVozuNFSeXProvider*>(nfse.Provider());
    ASSERT_NE(provedor, nullptr);
  }

  // A batch of two RPS, sent asynchronously.
  void EmitirLote() {
    nfse.NotasFiscais().Clear();
    PreencherRpsComponente(nfse.NotasFiscais().New().NFSe(), "701");
    PreencherRpsComponente(nfse.NotasFiscais().New().NFSe(), "702");
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.ModoEnvio = TmodoEnvio::meLoteAssincrono;
    e.Lote = "12";
    provedor->Emite();
  }

  std::vector<nlohmann::json> Pedidos() const {
    std::vector<nlohmann::json> r;
    std::ifstream f(pastaServidor + "/nfse_wsdl.jsonl");
    for (std::string linha; std::getline(f, linha);)
      if (!linha.empty()) r.push_back(nlohmann::json::parse(linha));
    return r;
  }
  void Falhar(const std::string& operacao, const std::string& modo) {
    std::ofstream(pastaServidor + "/nfse_wsdl_falhas.json") << nlohmann::json{{operacao, {{"modo", modo}}}}.dump();
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-nfse-wsdl"};
  std::string pastaServidor;
  TVozuNFSeX nfse;
  TVozuNFSeXProvider* provedor = nullptr;
};

TEST_F(RotaWSDL, GestaoISSEmiteUmLoteQueOWSDLEOsEsquemasAceitam) {
  EmitirLote();
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  ASSERT_TRUE(e.Sucesso) << Erros(e);
  EXPECT_EQ(e.Protocolo, kProtocoloFixo);
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  const auto& p = pedidos[0];
  EXPECT_EQ(p["recusa"], "");
  EXPECT_EQ(p["operacao"], "RecepcionarLoteRps");
  EXPECT_EQ(p["versao"], "1.1");
  EXPECT_EQ(p["soapaction"], kAcao);
  EXPECT_EQ(p["elemento"], "{http://nfse.abrasf.org.br}RecepcionarLoteRpsRequest");
  // Header and message both unwrapped and judged; the batch and each RPS
  // signed.
  ASSERT_EQ(p["partes"].size(), 2u);
  EXPECT_EQ(p["partes"][0]["nome"], "nfseCabecMsg");
  EXPECT_EQ(p["partes"][0]["valido"], true) << p["partes"][0]["erro_xsd"];
  EXPECT_EQ(p["partes"][1]["nome"], "nfseDadosMsg");
  EXPECT_EQ(p["partes"][1]["valido"], true) << p["partes"][1]["erro_xsd"];
  EXPECT_EQ(p["partes"][1]["assinado"], true) << p["partes"][1]["erro_assinatura"];
}

// The request GestaoISS sent, changed one way at a time and sent again
// through the generic SOAP clients: only the unchanged one is served.
TEST_F(RotaWSDL, UmPedidoForaDoWSDLOuDosEsquemasERecusadoComFalhaSOAP) {
  EmitirLote();
  ASSERT_TRUE(nfse.WebService().Emite.Sucesso) << Erros(nfse.WebService().Emite);
  const std::string corpo = Pedidos().back()["corpo"];
  const size_t ini = corpo.find("<soapenv:Body>") + 14, fim = corpo.rfind("</soapenv:Body>");
  ASSERT_LT(ini, fim);
  const std::string pedido = corpo.substr(ini, fim - ini);
  const std::vector<std::string> nsServico = {"xmlns:nfse=\"http://nfse.abrasf.org.br\""};
  ASSERT_NE(pedido.find("Suporte tecnico"), std::string::npos);

  struct TCaso {
    const char* nome;
    bool soap12;
    std::string acao;
    std::string corpo;
    std::vector<std::string> declaracoes;
    std::string falha;  // empty: served
  };
  const TCaso casos[] = {
      {"unchanged", false, kAcao, pedido, nsServico, ""},
      {"another operation's action", false, "http://nfse.abrasf.org.br/GerarNfse", pedido, nsServico,
       "soap:Client - SOAPAction 'http://nfse.abrasf.org.br/GerarNfse' nao corresponde a operacao RecepcionarLoteRps"},
      {"no action", false, "", pedido, nsServico, "soap:Client - SOAPAction '' nao corresponde"},
      {"SOAP 1.2 to a 1.1 service", true, kAcao, pedido, nsServico,
       "soap:VersionMismatch - Versao SOAP nao suportada: http://www.w3.org/2003/05/soap-envelope"},
      {"body element of no operation", false, kAcao, Trocar(pedido, "RecepcionarLoteRpsRequest", "EnviarLoteRpsEnvio"),
       nsServico,
       "soap:Client - Elemento {http://nfse.abrasf.org.br}EnviarLoteRpsEnvio nao corresponde a nenhuma operacao"},
      {"body element in the schema's namespace", false, kAcao, pedido,
       {"xmlns:nfse=\"http://www.abrasf.org.br/nfse.xsd\""},
       "soap:Client - Elemento {http://www.abrasf.org.br/nfse.xsd}RecepcionarLoteRpsRequest nao corresponde"},
      {"wrapper child renamed", false, kAcao, Trocar(pedido, "nfseDadosMsg>", "xml>"), nsServico,
       "soap:Client - Elementos [('', 'nfseCabecMsg'), ('', 'xml')] em RecepcionarLoteRps"},
      {"wrapper children qualified", false, kAcao, Trocar(Trocar(pedido, "<nfseCabecMsg", "<nfse:nfseCabecMsg"),
                                                          "</nfseCabecMsg", "</nfse:nfseCabecMsg"),
       nsServico, "soap:Client - Elementos [('http://nfse.abrasf.org.br', 'nfseCabecMsg')"},
      {"message outside its schema", false, kAcao,
       pedido.substr(0, pedido.find("<nfseDadosMsg>")) +
           "<nfseDadosMsg>&lt;EnviarLoteRpsEnvio xmlns=\"http://www.abrasf.org.br/nfse.xsd\"/&gt;</nfseDadosMsg>"
           "</nfse:RecepcionarLoteRpsRequest>",
       nsServico, "soap:Client - nfseDadosMsg fora do esquema: "},
      {"signed text changed", false, kAcao, Trocar(pedido, "Suporte tecnico", "Suporte tecnicx"), nsServico,
       "soap:Client - Assinatura invalida em nfseDadosMsg: "},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.nome);
    std::unique_ptr<TVozuNFSeXWebservice> ws;
    if (c.soap12)
      ws = std::make_unique<TVozuNFSeXWebserviceSoap12>(&nfse, TMetodo::tmRecepcionar,
                                                        servidor.URLNFSe("wsdl/abrasf202"), "POST",
                                                        "application/soap+xml");
    else
      ws = std::make_unique<TVozuNFSeXWebserviceSoap11>(&nfse, TMetodo::tmRecepcionar,
                                                        servidor.URLNFSe("wsdl/abrasf202"), "POST", "text/xml");
    std::string obtido;
    try {
      obtido = ws->Executar(c.acao, c.corpo, {"outputXML"}, c.declaracoes);
    } catch (const EVozuDFeException& e) {
      obtido = "raised: " + e.Message();
    }
    if (c.falha.empty()) {
      // The reply element's child, escaped as the service sends it.
      EXPECT_NE(obtido.find("&lt;Protocolo&gt;" + kProtocoloFixo + "&lt;/Protocolo&gt;"), std::string::npos)
          << obtido;
      EXPECT_EQ(Pedidos().back()["recusa"], "");
    } else {
      EXPECT_EQ(obtido.substr(0, 8 + c.falha.size()), "raised: " + c.falha) << obtido;
      EXPECT_NE(Pedidos().back()["recusa"], "");
    }
  }
}

// The service's faults, a proxy's HTML page and a plain-text error, as the
// provider's round gives them to its caller. The ABRASF family reads every
// reply as XML: a page or a text is the parser's failure, one "X999" with
// the parser's message (only units that say so turn a page into messages).
TEST_F(RotaWSDL, AsFalhasDoServicoChegamAoChamadorComoErrosDaRodada) {
  const std::string conexao = "X999 Erro de Conexão: ";
  struct TCaso {
    const char* modo;
    std::string inicio, fim;  // of the errors' text; both empty: success
  };
  const TCaso casos[] = {
      {"", "", ""},
      {"fault", conexao + "soap:Server - Servico indisponivel\n", ""},
      {"vazio", conexao + "Erro Interno: 0\r\nErro HTTP: 200\r\nURL: " + servidor.URLNFSe("wsdl/abrasf202") + "\r\n",
       "\r\nWebService retornou um XML vazio.\n"},
      {"http500", conexao + "Start tag expected, '<' not found\n", ""},
      {"html", conexao + "Extra content at the end of the document\n", ""},
      {"texto", conexao + "Start tag expected, '<' not found\n", ""},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.modo);
    Falhar("RecepcionarLoteRps", c.modo);
    EmitirLote();
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    const std::string erros = Erros(e);
    EXPECT_EQ(e.Sucesso, c.inicio.empty()) << erros;
    if (c.fim.empty()) {
      EXPECT_EQ(erros, c.inicio);
    } else {
      EXPECT_EQ(erros.substr(0, c.inicio.size()), c.inicio) << erros;
      ASSERT_GE(erros.size(), c.fim.size());
      EXPECT_EQ(erros.substr(erros.size() - c.fim.size()), c.fim) << erros;
    }
    EXPECT_EQ(Pedidos().back()["recusa"], "");
  }
  // The alert travels beside the answer.
  Falhar("RecepcionarLoteRps", "alerta");
  EmitirLote();
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  ASSERT_TRUE(e.Sucesso) << Erros(e);
  EXPECT_EQ(e.Protocolo, kProtocoloFixo);
  ASSERT_EQ(e.Alertas().Count(), 1);
  EXPECT_EQ(e.Alertas()[0]->Codigo, "L000");
}

// The REST twin (testsupport/sefaz/nfse_rest.py), row "xml_usuario_senha":
// the JSON body of user, password and message, driven through the generic
// JSON client with the batch GestaoISS signed; no provider of the three
// posts JSON.
TEST_F(RotaWSDL, AGemeaRESTServeOPedidoCertoERecusaOsOutrosComoOsServicosREST) {
  EmitirLote();
  ASSERT_TRUE(nfse.WebService().Emite.Sucesso) << Erros(nfse.WebService().Emite);
  const std::string lote = Pedidos().back()["partes"][1]["xml"];
  ASSERT_NE(lote.find("Suporte tecnico"), std::string::npos);
  auto& emitente = nfse.Configuracoes().Geral().Emitente();
  const std::string url = servidor.URLNFSe("rest/xml_usuario_senha");
  const std::string semEsquema = "<EnviarLoteRpsEnvio xmlns=\"http://www.abrasf.org.br/nfse.xsd\"/>";

  struct TCaso {
    const char* nome;
    const char* cliente;  // "Rest2": {"xml", "usuario", "senha"}; "Rest": the message as it is
    std::string metodo, tipo, senha, mensagem;
    std::string resposta;  // the start of what the client returns
  };
  const TCaso casos[] = {
      {"served", "Rest2", "POST", "application/json", "senha.teste", lote, "{\"numeroLote\": \"12\""},
      {"wrong password", "Rest2", "POST", "application/json", "outra", lote,
       "{\"erros\": [{\"codigo\": \"401\", \"mensagem\": \"Credenciais invalidas\"}]}"},
      {"another method", "Rest2", "PUT", "application/json", "senha.teste", lote,
       "{\"erros\": [{\"codigo\": \"405\", \"mensagem\": \"Metodo PUT nao permitido\"}]}"},
      {"another content type", "Rest2", "POST", "text/xml", "senha.teste", lote,
       "{\"erros\": [{\"codigo\": \"415\", \"mensagem\": \"Content-Type text/xml nao suportado\"}]}"},
      {"not JSON", "Rest", "POST", "application/json", "senha.teste", lote,
       "{\"erros\": [{\"codigo\": \"400\", \"mensagem\": \"Corpo nao e JSON: "},
      {"message outside its schema", "Rest2", "POST", "application/json", "senha.teste", semEsquema,
       "{\"erros\": [{\"codigo\": \"E160\", \"mensagem\": \"Mensagem fora do esquema: "},
      {"signed text changed", "Rest2", "POST", "application/json", "senha.teste",
       Trocar(lote, "Suporte tecnico", "Suporte tecnicx"),
       "{\"erros\": [{\"codigo\": \"E4\", \"mensagem\": \"Assinatura invalida: "},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.nome);
    emitente.WSUser = "usuario.teste";
    emitente.WSSenha = c.senha;
    std::unique_ptr<TVozuNFSeXWebservice> ws;
    if (std::string(c.cliente) == "Rest2")
      ws = std::make_unique<TVozuNFSeXWebserviceRest2>(&nfse, TMetodo::tmRecepcionar, url, c.metodo, c.tipo);
    else
      ws = std::make_unique<TVozuNFSeXWebserviceRest>(&nfse, TMetodo::tmRecepcionar, url, c.metodo, c.tipo);
    std::string obtido;
    try {
      obtido = ws->Executar("", c.mensagem, {}, {});
    } catch (const EVozuDFeException& e) {
      obtido = "raised: " + e.Message();
    }
    EXPECT_EQ(obtido.substr(0, c.resposta.size()), c.resposta) << obtido;
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
