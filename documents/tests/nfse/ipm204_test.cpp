// IPM's ABRASF 2.04 generation through the factory: against the
// stand-in's "ipm204" row (its own description; each message judged in
// its root by the ABRASF 2.04 schema, signatures by xmlsec1) for what each
// request carries, and on the echo route for the reply forms and the
// DANFSe.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "documents/nfse/providers/IPM/IPM204Provider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/text/VozuBase64.h"

namespace vero::documents::nfse::testes {
namespace {

constexpr const char* kNet = "http://ws.ipm.com.br/nfse/2.04";

std::string Codigos(TNFSeEventoCollection& lista) {
  std::string t;
  for (int i = 0; i < lista.Count(); ++i) t += lista[i]->Codigo + " ";
  return t;
}

// A reply as the system sends it: the document escaped in "return".
std::string Resposta(const std::string& documento) {
  std::string escapado;
  for (char ch : documento) {
    if (ch == '<') escapado += "&lt;";
    else if (ch == '>') escapado += "&gt;";
    else if (ch == '&') escapado += "&amp;";
    else escapado += ch;
  }
  return "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>"
         "<net:R xmlns:net=\"" + std::string(kNet) + "\"><return>" + escapado + "</return></net:R>"
         "</soapenv:Body></soapenv:Envelope>";
}

class ProvedorIPM204 : public TRotaWsdlTeste {
 protected:
  void PrepararIPM(bool AHomologacao = false, const std::string& AEndereco = "") {
    // No client certificate but for the DANFSe.
    Preparar({.Provedor = "IPM", .Versao = "2.04", .Rota = "ipm204", .Endereco = AEndereco, .SemCertificado = true},
             AHomologacao);
    ipm = dynamic_cast<TVozuNFSeProviderIPM204*>(provedor);
    ASSERT_NE(ipm, nullptr);
    // The system's own schema is not here; the route judges each message.
    provedor->GetConfigSchemas().Validar = false;
  }
  TNFSeEmiteResponse& Emitir(TmodoEnvio AModo) {
    Notas({"17"});
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.Clear();
    e.ModoEnvio = AModo;
    e.Lote = "12";
    provedor->Emite();
    return e;
  }
  std::string Eco() const {
    return "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) + "/nfse/eco-ipm204";
  }
  std::vector<nlohmann::json> PedidosEco() const {
    std::vector<nlohmann::json> r;
    for (const auto& p : servidor.Pedidos())
      if (p.value("caminho", "").find("/nfse/eco-ipm204") == 0) r.push_back(p);
    return r;
  }

  TVozuNFSeProviderIPM204* ipm = nullptr;
};

TEST_F(ProvedorIPM204, FactoryMakesItWithItsSettings) {
  PrepararIPM();
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_FALSE(g.UseCertificateHTTP);
  EXPECT_EQ(g.QuebradeLinha, "\n");
  EXPECT_EQ(g.NomeAtributoId, "");
  EXPECT_TRUE(g.FaixaComNumeroFinal);
  EXPECT_TRUE(g.Autenticacao.RequerLoginSenha);
  EXPECT_FALSE(g.ServicosDisponibilizados.ConsultarServicoTomado);
  EXPECT_EQ(provedor->GetConfigWebServices().NomeAtributoVersao, "");
  EXPECT_TRUE(provedor->GetConfigMsgDados().LoteComPrestador);
  EXPECT_EQ(provedor->GetConfigSchemas().GerarNFSe, "nfse_rt.xsd");
  EXPECT_EQ(provedor->GetConfigSchemas().CancelarNFSe, "nfse_rt.xsd");
}

// The sends carry the test marker first in homologation only; every
// message goes without its root in the "net" element named after it, the
// action the namespace, "#" and the root, with the Basic header.
TEST_F(ProvedorIPM204, SendsWrapTheRootsContentAndMarkTheTestEnvironment) {
  for (bool homologacao : {true, false}) {
    SCOPED_TRACE(homologacao ? "homologation" : "production");
    PrepararIPM(homologacao);
    TNFSeEmiteResponse& e = Emitir(TmodoEnvio::meUnitario);
    ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e) << (Pedidos().empty() ? "" : Pedidos().back().dump());
    EXPECT_EQ(e.NumeroNota, "345");
    EXPECT_EQ(e.CodigoVerificacao, "AB12CD34");
    // The note in its CompNfse's "item" reached the RPS sent.
    EXPECT_NE(nfse.NotasFiscais().Items(0).XmlNfse.find("<Numero>345</Numero>"), std::string::npos);

    TNFSeConsultaLoteRpsResponse& l = nfse.WebService().ConsultaLoteRps;
    l.Clear();
    l.Protocolo = "IPM2040001";
    provedor->ConsultaLoteRps();
    EXPECT_TRUE(l.Sucesso) << ErrosDaRespostaNFSe(l);

    const auto pedidos = Pedidos();
    ASSERT_EQ(pedidos.size(), 2u);
    const struct {
      const char* raiz;
      bool marcado;
    } esperados[] = {{"GerarNfseEnvio", true}, {"ConsultarLoteRpsEnvio", false}};
    for (size_t i = 0; i < 2; ++i) {
      SCOPED_TRACE(esperados[i].raiz);
      const auto& p = pedidos[i];
      ConferirPedido(p, esperados[i].raiz, i == 0 && provedor->GetConfigAssinar().RpsGerarNFSe);
      EXPECT_EQ(p["soapaction"], std::string(kNet) + "#" + esperados[i].raiz);
      EXPECT_EQ(p["autorizacao"], "Basic " + vero::foundation::EncodeBase64(std::string("usuario:") + kSenhaTeste));
      const std::string corpo = p["corpo"];
      EXPECT_NE(corpo.find("xmlns:net=\"" + std::string(kNet) + "\""), std::string::npos) << corpo.substr(0, 300);
      const std::string abre = "<net:" + std::string(esperados[i].raiz) + ">";
      ASSERT_NE(corpo.find(abre), std::string::npos) << corpo.substr(0, 400);
      const std::string depois = corpo.substr(corpo.find(abre) + abre.size());
      const bool marcado = depois.rfind("<EnvioTeste>1</EnvioTeste>", 0) == 0;
      EXPECT_EQ(marcado, esperados[i].marcado && homologacao) << depois.substr(0, 200);
      EXPECT_EQ(corpo.find("<" + std::string(esperados[i].raiz) + " "), std::string::npos);
      ASSERT_EQ(p["partes"].size(), 1u);
      EXPECT_EQ(p["partes"][0]["valido"], true) << p["partes"][0]["erro_xsd"];
    }
    ConferirSegredosMascarados();
  }
}

// The lot query: its situation "4" once the notes are read (one in an
// "item", one bare); the range query reads its notes by number.
TEST_F(ProvedorIPM204, LotAndRangeQueriesReadNotesInItems) {
  PrepararIPM();
  TNFSeConsultaLoteRpsResponse& l = nfse.WebService().ConsultaLoteRps;
  l.Clear();
  l.Protocolo = "IPM2040001";
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(l.Sucesso) << ErrosDaRespostaNFSe(l);
  EXPECT_EQ(l.Situacao, "4");

  TNFSeConsultaNFSeResponse& c = nfse.WebService().ConsultaNFSe;
  c.Clear();
  c.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
  c.InfConsultaNFSe().NumeroIniNFSe = "345";
  c.InfConsultaNFSe().NumeroFinNFSe = "345";
  c.InfConsultaNFSe().Pagina = 1;
  provedor->ConsultaNFSe();
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c) << Pedidos().back().dump();
  ASSERT_EQ(nfse.NotasFiscais().Count(), 1);
  EXPECT_EQ(nfse.NotasFiscais().Items(0).NFSe().Numero, "345");
  const auto p = Pedidos().back();
  ConferirPedido(p, "ConsultarNfseFaixaEnvio", false);
  // The final number written even when it is the initial one.
  EXPECT_NE(p["corpo"].get<std::string>().find("<NumeroNfseFinal>345</NumeroNfseFinal>"), std::string::npos)
      << p["corpo"];
}

// The reply forms on the echo route: a JSON "retorno" and the own
// layout's "<retorno><msg>" each one message with its code as sent (the
// lot answer then lacks its list: X202 too); a lot answer without its
// list keeps "3" (or its own situation) and reports X202; an empty answer.
TEST_F(ProvedorIPM204, ReplyForms) {
  PrepararIPM(false, Eco());
  const struct {
    const char* nome;
    std::string corpo;
    std::string erros, situacao, descricao;
  } casos[] = {
      // The system's message, then the lot answer's missing list.
      {"json", "{\"retorno\":{\"code\":\"12\",\"msg\":\"Login & senha <invalidos>\"}}", "12 X202 ", "3",
       "Login & senha <invalidos>"},
      {"own layout, not SOAP", "<retorno><msg>NFS-e nao encontrada</msg><code>00093</code></retorno>", "00093 X202 ",
       "3", "NFS-e nao encontrada"},
      {"no list", Resposta("<ConsultarLoteRpsResposta><Situacao>2</Situacao></ConsultarLoteRpsResposta>"), "X202 ",
       "2", "Lista de NFSe não encontrada! (ListaNfse)"},
      {"messages, no list",
       Resposta("<ConsultarLoteRpsResposta><ListaMensagemRetorno><MensagemRetorno><Codigo>E4</Codigo><Mensagem>"
                "Lote em processamento</Mensagem></MensagemRetorno></ListaMensagemRetorno>"
                "</ConsultarLoteRpsResposta>"),
       "E4 X202 ", "3", "Lote em processamento"},
      // The transport's own failure: no reply step runs.
      {"empty", "", "X999 ", "", "WebService retornou um XML vazio."},
  };
  TNFSeConsultaLoteRpsResponse& l = nfse.WebService().ConsultaLoteRps;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    servidor.DefinirRespostaNFSe(200, c.corpo, c.corpo.rfind("{", 0) == 0 ? "application/json" : "text/xml");
    l.Clear();
    l.Protocolo = "P1";
    provedor->ConsultaLoteRps();
    EXPECT_FALSE(l.Sucesso);
    EXPECT_EQ(Codigos(l.Erros()), c.erros) << ErrosDaRespostaNFSe(l);
    EXPECT_EQ(l.Situacao, c.situacao);
    ASSERT_GT(l.Erros().Count(), 0);
    EXPECT_NE(l.Erros()[0]->Descricao.find(c.descricao), std::string::npos) << l.Erros()[0]->Descricao;
  }
}

// The DANFSe: a GET of the key's path, no Basic header, never validated;
// the PDF saved as it came.
TEST_F(ProvedorIPM204, DanfseIsAGetNeverValidated) {
  PrepararIPM(false, Eco());
  // Validation on, and no schema there: any message it judged would fail.
  provedor->GetConfigSchemas().Validar = true;
  const std::string pdf = "%PDF-1.4\n1 0 obj <<>> endobj\ntrailer <<>>\n%%EOF\n";
  servidor.DefinirRespostaNFSe(200, pdf, "application/pdf");
  TNFSeObterDANFSEResponse& d = nfse.WebService().ObterDANFSE;
  d.Clear();
  d.ChaveNFSe = "42054071234";
  provedor->ObterDANFSE();
  ASSERT_TRUE(d.Sucesso) << ErrosDaRespostaNFSe(d);
  const auto pedidos = PedidosEco();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0]["metodo"], "GET");
  EXPECT_EQ(pedidos[0]["caminho"], "/nfse/eco-ipm204/danfse/42054071234");
  EXPECT_EQ(pedidos[0].value("autorizacao", nlohmann::json()).is_null() ||
                pedidos[0]["autorizacao"].get<std::string>().rfind("Basic ", 0) != 0,
            true)
      << pedidos[0].dump();
  ASSERT_FALSE(d.ArquivoSalvo.empty());
  EXPECT_EQ(vero::testsupport::ReadWholeFile(d.ArquivoSalvo), pdf);
  // The emission is validated: no schema, its error.
  TNFSeEmiteResponse& e = Emitir(TmodoEnvio::meUnitario);
  EXPECT_EQ(Codigos(e.Erros()), "X800 ");
  EXPECT_EQ(PedidosEco().size(), 1u);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
