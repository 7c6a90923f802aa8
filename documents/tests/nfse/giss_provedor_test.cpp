// The Giss provider through the factory against the stand-in's "giss" row
// (the standard wrapper of São João del-Rei's WSDL; each message judged by
// the ABRASF 2.04 schema with its Giss namespaces read as ABRASF's, its
// signatures by xmlsec1 over the text as sent; answers with the prefixes
// ns2 and ns3): the emission without prefixes and with the types
// namespace element by element, the queries, cancellation and
// substitution in ns3 and ns4, and the prefixes that persist between them.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "documents/nfse/providers/Giss/GissProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

const std::string kGiss = "http://www.giss.com.br/";
const std::string kTipos = kGiss + "tipos-v2_04.xsd";
const std::string kXmlnsTipos = " xmlns=\"" + kTipos + "\"";

class ProvedorGiss : public TRotaWsdlTeste {
 protected:
  // AEndereco: another address than the row's (the echo route).
  void Preparar(const std::string& AEndereco = "") {
    TRotaWsdlTeste::Preparar({.Provedor = "Giss", .Versao = "2.04", .Rota = "giss", .Endereco = AEndereco});
    // No Giss schema is at hand: the route judges the messages.
    provedor->GetConfigSchemas().Validar = false;
    giss = dynamic_cast<TVozuNFSeProviderGiss204*>(provedor);
    ASSERT_NE(giss, nullptr);
  }
  // The message of the route's last request.
  std::string Mensagem() {
    const auto p = Pedidos().back();
    return p["partes"].size() > 1 ? std::string(p["partes"][1]["xml"]) : std::string();
  }
  TVozuNFSeProviderGiss204* giss = nullptr;
};

TEST_F(ProvedorGiss, FactoryMakesItWithANamespaceAndSchemaPerMessage) {
  Preparar();
  const TConfigMsgDados& md = provedor->GetConfigMsgDados();
  EXPECT_EQ(md.Cabecalho, "<cabecalho versao=\"2.04\" xmlns=\"" + kGiss +
                              "cabecalho-v2_04.xsd\"><versaoDados>2.04</versaoDados></cabecalho>");
  const struct {
    const TDocElement& elemento;
    std::string nome;
  } elementos[] = {
      {md.XmlRps, "tipos"},
      {md.LoteRps, "enviar-lote-rps-envio"},
      {md.LoteRpsSincrono, "enviar-lote-rps-sincrono-envio"},
      {md.ConsultarLote, "consultar-lote-rps-envio"},
      {md.ConsultarNFSeRps, "consultar-nfse-rps-envio"},
      {md.ConsultarNFSePorFaixa, "consultar-nfse-faixa-envio"},
      {md.ConsultarNFSeServicoPrestado, "consultar-nfse-servico-prestado-envio"},
      {md.ConsultarNFSeServicoTomado, "consultar-nfse-servico-tomado-envio"},
      {md.CancelarNFSe, "cancelar-nfse-envio"},
      {md.GerarNFSe, "gerar-nfse-envio"},
      {md.SubstituirNFSe, "substituir-nfse-envio"},
  };
  for (const auto& e : elementos) EXPECT_EQ(e.elemento.NameSpace, kGiss + e.nome + "-v2_04.xsd") << e.nome;
  // An element the unit does not name keeps the family's.
  EXPECT_EQ(md.ConsultarSituacao.NameSpace, "http://www.abrasf.org.br/nfse.xsd");
  const TConfigSchemas& sc = provedor->GetConfigSchemas();
  EXPECT_EQ(sc.Recepcionar, "enviar-lote-rps-envio-v2_04.xsd");
  EXPECT_EQ(sc.ConsultarNFSePorFaixa, "consultar-nfse-faixa-envio-v2_04.xsd");
  EXPECT_EQ(sc.SubstituirNFSe, "substituir-nfse-envio-v2_04.xsd");
  const TConfigAssinar& as = provedor->GetConfigAssinar();
  EXPECT_TRUE(as.Rps && as.LoteRps && as.ConsultarLote && as.ConsultarNFSeRps && as.ConsultarNFSePorFaixa &&
              as.ConsultarNFSeServicoPrestado && as.ConsultarNFSeServicoTomado && as.CancelarNFSe &&
              as.RpsGerarNFSe && as.SubstituirNFSe);
  EXPECT_FALSE(as.LoteGerarNFSe || as.RpsSubstituirNFSe);
  EXPECT_EQ(provedor->GetConfigGeral().ModoEnvio, TmodoEnvio::meLoteAssincrono);
  EXPECT_TRUE(provedor->GetConfigGeral().FaixaComNumeroFinal);
  EXPECT_TRUE(md.LoteComPrestador);
}

// The batch has no prefixes and the types namespace on each of its own
// elements; a query after it is in ns3 and ns4, and the emission after
// the query is without prefixes again.
TEST_F(ProvedorGiss, EmissionWithoutPrefixesQueriesWithThem) {
  Preparar();
  TWebServices& ws = nfse.WebService();
  for (int volta = 0; volta < 2; ++volta) {
    SCOPED_TRACE(volta);
    Notas({"701", "702"});
    nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
    ws.Emite.Lote = "12";
    provedor->Emite();
    ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
    EXPECT_EQ(ws.Emite.Protocolo, "GISS2026120001");
    ConferirPedido(Pedidos().back(), "RecepcionarLoteRps", true);
    const std::string lote = Mensagem();
    EXPECT_EQ(lote.rfind("<EnviarLoteRpsEnvio xmlns=\"" + kGiss + "enviar-lote-rps-envio-v2_04.xsd\"><LoteRps ", 0),
              0u)
        << lote.substr(0, 300);
    for (const char* e : {"Prestador", "NumeroLote", "QuantidadeRps", "ListaRps"})
      EXPECT_NE(lote.find("<" + std::string(e) + kXmlnsTipos + ">"), std::string::npos) << e << "\n" << lote;
    EXPECT_EQ(lote.find("ns3:"), std::string::npos);
    EXPECT_EQ(lote.find("ns4:"), std::string::npos);
    EXPECT_NE(lote.find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos);

    ws.ConsultaLoteRps.Protocolo = ws.Emite.Protocolo;
    provedor->ConsultaLoteRps();
    ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
    EXPECT_EQ(ws.ConsultaLoteRps.Situacao, "4");
    ASSERT_EQ(ws.ConsultaLoteRps.Resumos().Count(), 1);
    EXPECT_EQ(ws.ConsultaLoteRps.Resumos()[0]->NumeroNota, "345");
    ConferirPedido(Pedidos().back(), "ConsultarLoteRps", true);
    EXPECT_EQ(Mensagem().rfind("<ns3:ConsultarLoteRpsEnvio xmlns:ns3=\"" + kGiss +
                                   "consultar-lote-rps-envio-v2_04.xsd\" xmlns:ns4=\"" + kTipos +
                                   "\"><ns3:Prestador><ns4:CpfCnpj><ns4:Cnpj>11222333000181</ns4:Cnpj>",
                               0),
              0u)
        << Mensagem();
    // They stay until the next emission.
    EXPECT_EQ(provedor->GetConfigMsgDados().Prefixo, "ns3");
    EXPECT_EQ(provedor->GetConfigMsgDados().PrefixoTipos, "ns4");
  }
  ConferirSegredosMascarados();
}

// The single emission: the RPS enters with the bare "<Rps>" and its
// declaration names the types namespace; the RPS signature holds.
TEST_F(ProvedorGiss, SingleEmissionRpsBareWithTypesOnTheDeclaration) {
  Preparar();
  Notas({"701"});
  TWebServices& ws = nfse.WebService();
  ws.Emite.ModoEnvio = TmodoEnvio::meUnitario;
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  ASSERT_EQ(ws.Emite.Resumos().Count(), 1);
  EXPECT_EQ(ws.Emite.Resumos()[0]->NumeroNota, "345");
  ConferirPedido(Pedidos().back(), "GerarNfse", true);
  const std::string m = Mensagem();
  EXPECT_EQ(m.rfind("<GerarNfseEnvio xmlns=\"" + kGiss + "gerar-nfse-envio-v2_04.xsd\"><Rps><InfDeclaracaoPrestacaoServico" +
                        kXmlnsTipos + " ",
                    0),
            0u)
      << m.substr(0, 300);
}

// "<" + the message prefix + "Rps>" in place of the RPS's opening tag,
// whatever it carries; the rest as it was.
TEST_F(ProvedorGiss, TratarRpsUnitarioKeepsAllAfterTheOpeningTag) {
  Preparar();
  const std::string rps = "<ns4:Rps xmlns:ns4=\"" + kTipos + "\" a=\"b\"><ns4:Inf Id=\"x\">v</ns4:Inf></ns4:Rps>";
  const struct {
    const char* prefixo;
    std::string esperado;
  } casos[] = {
      {"", "<Rps><ns4:Inf Id=\"x\">v</ns4:Inf></ns4:Rps>"},
      {"ns3", "<ns3:Rps><ns4:Inf Id=\"x\">v</ns4:Inf></ns4:Rps>"},
  };
  for (const auto& c : casos) {
    provedor->GetConfigMsgDados().Prefixo = c.prefixo;
    EXPECT_EQ(giss->TratarRpsUnitario(rps), c.esperado) << c.prefixo;
  }
  EXPECT_EQ(giss->TratarRpsUnitario("sem tag"), "sem tag");
}

// Every "ns4" of the range's content becomes "ns3", a value's too.
TEST_F(ProvedorGiss, RangeQueryContentInTheMessagePrefix) {
  Preparar();
  TWebServices& ws = nfse.WebService();
  const struct {
    std::string inicial, final;
    bool servido;
  } casos[] = {{"345", "350", true}, {"7ns4", "9ns4", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.inicial);
    ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
    ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = c.inicial;
    ws.ConsultaNFSe.InfConsultaNFSe().NumeroFinNFSe = c.final;
    provedor->ConsultaNFSe();
    const std::string m = ws.ConsultaNFSe.XmlEnvio();
    EXPECT_EQ(m.rfind("<ns3:ConsultarNfseFaixaEnvio xmlns:ns3=\"" + kGiss + "consultar-nfse-faixa-envio-v2_04.xsd\"", 0),
              0u)
        << m;
    const auto troca = [](std::string t) {
      for (size_t p = t.find("ns4"); p != std::string::npos; p = t.find("ns4")) t.replace(p, 3, "ns3");
      return t;
    };
    EXPECT_NE(m.find("<ns3:Faixa><ns3:NumeroNfseInicial>" + troca(c.inicial) + "</ns3:NumeroNfseInicial>"
                     "<ns3:NumeroNfseFinal>" + troca(c.final) + "</ns3:NumeroNfseFinal></ns3:Faixa>"),
              std::string::npos)
        << m;
    EXPECT_EQ(ws.ConsultaNFSe.Sucesso, c.servido) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
    if (c.servido) {
      ConferirPedido(Pedidos().back(), "ConsultarNfsePorFaixa", true);
      EXPECT_EQ(ws.ConsultaNFSe.Resumos().Count(), 1);
    }
  }
}

// The configured city's code, whatever the request says; "Pedido" in ns3,
// the Id alone on the request.
TEST_F(ProvedorGiss, CancellationSendsTheConfiguredCity) {
  Preparar();
  TNFSeCancelaNFSeResponse& canc = nfse.WebService().CancelaNFSe;
  canc.InfCancelamento().NumeroNFSe = "345";
  canc.InfCancelamento().CodCancelamento = "1";
  canc.InfCancelamento().CodMunicipio = 3550308;
  provedor->CancelaNFSe();
  ASSERT_TRUE(canc.Sucesso) << ErrosDaRespostaNFSe(canc);
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn", canc.DataCanc), "2024-05-07 09:00");
  ConferirPedido(Pedidos().back(), "CancelarNfse", true);
  const std::string m = Mensagem();
  EXPECT_NE(m.find("<ns3:Pedido><ns4:InfPedidoCancelamento Id=\""), std::string::npos) << m;
  EXPECT_NE(m.find("<ns4:CodigoMunicipio>3000001</ns4:CodigoMunicipio>"), std::string::npos) << m;
  EXPECT_EQ(m.find("3550308"), std::string::npos) << m;
  const size_t inf = m.find("<ns4:InfPedidoCancelamento");
  EXPECT_EQ(m.substr(inf, m.find('>', inf) - inf).find("xmlns"), std::string::npos) << m;
}

// The substitution: the RPS declares the substitution namespace and its
// declaration the types one; the answer's two notes are read. (Served by
// the echo route: the cancellation inside it keeps the signature made
// under the cancellation's own ns3, which the substitution message binds
// to its namespace, so the route would refuse it.)
TEST_F(ProvedorGiss, SubstitutionDeclaresItsNamespacesOnTheRps) {
  Preparar(servidor.URLNFSe("servico"));
  std::ifstream f(std::string(VERO_TESTDATA_DIR) + "/nfse-wsdl/giss/SubstituirNfse.xml");
  std::string resposta((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  std::string escapada;
  for (char ch : resposta) escapada += ch == '<' ? std::string("&lt;") : ch == '&' ? std::string("&amp;") : std::string(1, ch);
  servidor.DefinirRespostaNFSe(200, "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                                    "<SubstituirNfseResponse xmlns=\"http://nfse.abrasf.org.br\"><outputXML>" +
                                        escapada + "</outputXML></SubstituirNfseResponse></soap:Body></soap:Envelope>");
  Notas({"703"});
  TNFSeSubstituiNFSeResponse& s = nfse.WebService().SubstituiNFSe;
  s.InfCancelamento().NumeroNFSe = "345";
  s.InfCancelamento().CodCancelamento = "1";
  provedor->SubstituiNFSe();
  ASSERT_TRUE(s.Sucesso) << ErrosDaRespostaNFSe(s);
  EXPECT_EQ(s.NumNotaSubstituida, "345");
  EXPECT_EQ(s.NumNotaSubstituidora, "346");
  const std::string m = s.XmlEnvio();
  EXPECT_EQ(m.rfind("<ns3:SubstituirNfseEnvio xmlns:ns3=\"" + kGiss + "substituir-nfse-envio-v2_04.xsd\" xmlns:ns4=\"" +
                        kTipos + "\"><ns4:SubstituicaoNfse",
                    0),
            0u)
      << m.substr(0, 300);
  EXPECT_NE(m.find("<ns3:Pedido><ns4:InfPedidoCancelamento"), std::string::npos) << m;
  EXPECT_NE(m.find("<Rps xmlns=\"" + kGiss + "substituir-nfse-envio-v2_04.xsd\"><InfDeclaracaoPrestacaoServico" +
                   kXmlnsTipos + " "),
            std::string::npos)
      << m;
  // Only the first "Rps" took the namespace.
  EXPECT_EQ(m.find("<Rps xmlns", m.find("<Rps xmlns") + 1), std::string::npos);
  const auto pedidos = servidor.Pedidos();
  ASSERT_FALSE(pedidos.empty());
  EXPECT_NE(std::string(pedidos.back()["corpo"]).find("SubstituirNfseRequest"), std::string::npos);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
