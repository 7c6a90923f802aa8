// The VersaTecnologia providers through the factory against the stand-in's
// rows (descriptions written from the unit for a city whose base address
// is "versatec.teste/ws"; messages judged by the ABRASF 2.04 schema): the
// namespace and actions from the city's base address and the version, the
// root declared again in the environment's namespace, the cancellation of
// 2.01 and 2.04, the withholding table, the schema folder.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfse/providers/VersaTecnologia/VersaTecnologiaProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

using conv::TMetodo;
using RR = TnfseResponsavelRetencao;

// Exercises the VersaTecnologia providers from 2.00 to 2.04 at three depths. Some tests emit,
// query or cancel against the local server and read back the recorded requests; others call only
// the schema step and look at the rewritten root; others let validation fail and read which schema
// file was looked for. Cidade has to run first, since it configures the city from which the
// provider takes its addresses and namespaces. Tests that send messages also switch schema
// validation off before the first call.
const std::string kServico = "http://versatec.teste/ws/webservice/nfse";
const std::string kAbrasf = "http://www.abrasf.org.br/nfse.xsd";

// Shared setup for these tests: Cidade configures one city and version, and Reescrita shows what
// the schema step alone does to a message.
class ProvedorVersaTecnologia : public TRotaWsdlTeste {
 protected:
  // The params text is glued straight onto the end of the Params line, so it must begin with "|",
  // as in "|GerarGrupoIBSCBS:". Version and route are independent: tests that send nothing can
  // pair 2.01 with the 2.04 route.
  void Cidade(const std::string& versao, const std::string& rota, const std::string& params = "",
              bool homologacao = false) {
    // The system is called without a client certificate.
    Preparar({.Provedor = "VersaTecnologia", .Versao = versao, .Rota = rota,
              .LinhasCidade = "Params=URLProducao:versatec.teste/ws|URLHomologacao:versatec.teste/hom" + params +
                              "\nProXMLNameSpace=" + kAbrasf + "\nProNameSpace=" + kServico +
                              "\nHomNameSpace=http://versatec.teste/hom/nfse\n",
              .Endereco = "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) + "/nfse/wsdl/" +
                          rota},
             homologacao);
  }
  // What the message becomes after the provider's schema step.
  std::string Reescrita(const std::string& xml, TMetodo metodo = TMetodo::tmRecepcionar) {
    // An emission response carries the message whatever the operation is; metodo alone tells the
    // provider which root to expect.
    TNFSeEmiteResponse r;
    r.SetXmlEnvio(xml);
    // The root is rewritten even with validation off, so no schema file is needed to observe it.
    provedor->GetConfigSchemas().Validar = false;
    provedor->ValidarSchema(r, metodo);
    return r.XmlEnvio();
  }
};

TEST_F(ProvedorVersaTecnologia, Versao204EmiteConsultaECancela) {
  Cidade("2.04", "versatecnologia204");
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderVersaTecnologia204*>(provedor), nullptr);
  // No 2.04 schema in the ABRASF namespace is here: the route judges.
  provedor->GetConfigSchemas().Validar = false;
  TWebServices& ws = nfse.WebService();
  // The asynchronous batch must stay first: the check on Pedidos()[0] after the loop expects its
  // action.
  for (TmodoEnvio modo : {TmodoEnvio::meLoteAssincrono, TmodoEnvio::meLoteSincrono, TmodoEnvio::meUnitario}) {
    SCOPED_TRACE(static_cast<int>(modo));
    // The single-note mode gets one RPS, the two batch modes get two.
    if (modo == TmodoEnvio::meUnitario)
      Notas({"17"});
    else
      Notas({"17", "18"});
    // In the message the quotes stay as they are while & and the angle brackets are escaped, as
    // the check below expects.
    nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
    ws.Emite.ModoEnvio = modo;
    ws.Emite.Lote = "12";
    provedor->Emite();
    ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
    const auto p = Pedidos().back();
    ConferirPedido(p, modo == TmodoEnvio::meUnitario       ? "GerarNfse"
                      : modo == TmodoEnvio::meLoteSincrono ? "RecepcionarLoteRpsSincrono"
                                                           : "RecepcionarLoteRps",
                   false);
    // Part 0 of a recorded request is the header and part 1 the message itself.
    const std::string msg = p["partes"][1]["xml"];
    EXPECT_NE(msg.find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos) << msg;
    // The root in the service namespace of the city.
    EXPECT_NE(msg.find("xmlns=\"" + kServico + "\">"), std::string::npos) << msg.substr(0, 200);
    // Only the batch messages are checked for a provider identified through CpfCnpj.
    if (modo != TmodoEnvio::meUnitario) {
      EXPECT_NE(msg.find("<Prestador><CpfCnpj>"), std::string::npos) << msg;
    }
  }
  // In 2.04 the action is the client's namespace, a slash and the operation. That address says
  // "webservices", unlike the singular "webservice" in the message namespace kServico.
  EXPECT_EQ(Pedidos()[0]["soapaction"], "http://versatec.teste/ws/webservices/2.04/nfse.wsdl/RecepcionarLoteRps");
  ws.ConsultaLoteRps.Protocolo = "202612290202";
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  ConferirPedido(Pedidos().back(), "ConsultarLoteRps", false);
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  // Deliberately different from the configured city, 3000001, so the check below can tell which of
  // the two was written.
  ws.CancelaNFSe.InfCancelamento().CodMunicipio = 3550308;
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  const auto canc = Pedidos().back();
  ConferirPedido(canc, "CancelarNfse", false);
  const std::string msg = canc["partes"][1]["xml"];
  // The configured city, not the request's; unsigned in 2.04.
  EXPECT_NE(msg.find("<CodigoMunicipio>3000001</CodigoMunicipio>"), std::string::npos) << msg;
  EXPECT_EQ(msg.find("Signature"), std::string::npos) << msg;
  EXPECT_NE(msg.find("<InfPedidoCancelamento Id=\""), std::string::npos) << msg;
  ConferirSegredosMascarados();
}

TEST_F(ProvedorVersaTecnologia, Versao202AcaoServicosCardinal) {
  Cidade("2.02", "versatecnologia202");
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderVersaTecnologia202*>(provedor), nullptr);
  provedor->GetConfigSchemas().Validar = false;
  Notas({"17", "18"});
  nfse.WebService().Emite.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  nfse.WebService().Emite.Lote = "12";
  provedor->Emite();
  ASSERT_TRUE(nfse.WebService().Emite.Sucesso) << ErrosDaRespostaNFSe(nfse.WebService().Emite);
  const auto p = Pedidos().back();
  ConferirPedido(p, "RecepcionarLoteRps", false);
  // 2.02 builds its action from "servicos#" plus the operation, while the envelope namespace
  // checked next still ends in nfse.wsdl. The two cannot be derived from one another as in 2.04.
  EXPECT_EQ(p["soapaction"], "http://versatec.teste/ws/webservices/2.02/servicos#RecepcionarLoteRps");
  const std::string envelope = nfse.WebService().Emite.EnvelopeEnvio;
  EXPECT_NE(envelope.find("xmlns:ns1=\"http://versatec.teste/ws/webservices/2.02/nfse.wsdl\""), std::string::npos)
      << envelope;
  // The header in the environment's namespace, version "202".
  const std::string cabecalho = p["partes"][0]["xml"];
  // The version loses its dot here: 2.02 is written as "202".
  EXPECT_NE(cabecalho.find("versao=\"202\" xmlns=\"" + kServico + "\""), std::string::npos) << cabecalho;
}

// The opening tag has to match this text exactly for 2.04 to swap the namespace and keep the
// content, so attributes or spacing cannot be changed freely.
const std::string kLote = "<EnviarLoteRpsEnvio xmlns=\"" + kAbrasf + "\"><LoteRps>x</LoteRps></EnviarLoteRpsEnvio>";
// The same batch with only the declared namespace changed, to compare against what the schema step
// returns.
std::string LoteEm(const std::string& ns) {
  return "<EnviarLoteRpsEnvio xmlns=\"" + ns + "\"><LoteRps>x</LoteRps></EnviarLoteRpsEnvio>";
}

// 2.01 drops the first "/webservice" of the new declaration; 2.02 and 2.04
// keep it; homologation takes its own namespace.
TEST_F(ProvedorVersaTecnologia, Raiz201SemOPrimeiroWebservice) {
  Cidade("2.01", "versatecnologia204");
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderVersaTecnologia201*>(provedor), nullptr);
  EXPECT_EQ(Reescrita(kLote), LoteEm("http://versatec.teste/ws/nfse"));
}
TEST_F(ProvedorVersaTecnologia, Raiz202ComOWebservice) {
  Cidade("2.02", "versatecnologia204");
  EXPECT_EQ(Reescrita(kLote), LoteEm(kServico));
}
TEST_F(ProvedorVersaTecnologia, RaizEmHomologacaoNoNameSpaceDela) {
  Cidade("2.02", "versatecnologia204", "", true);
  // This value comes from the HomNameSpace row, whereas the client's namespace below is built from
  // the URLHomologacao parameter, so the two are configured separately.
  EXPECT_EQ(Reescrita(kLote), LoteEm("http://versatec.teste/hom/nfse"));
  // The client's namespace from the homologation base address.
  auto ws = provedor->CriarServiceClient(TMetodo::tmRecepcionar);
  // The namespace can be read only through the concrete client type. The pointer is borrowed from
  // ws, which must stay alive while it is used.
  auto* tabela = dynamic_cast<TVozuNFSeXWebserviceTabela<TVozuNFSeXWebserviceSoap11>*>(ws.get());
  ASSERT_NE(tabela, nullptr);
  EXPECT_EQ(tabela->NameSpaceServico(), "http://versatec.teste/hom/webservices/2.02/nfse.wsdl");
}
TEST_F(ProvedorVersaTecnologia, Raiz204PorOperacao) {
  Cidade("2.04", "versatecnologia204");
  // The opening matches, so only the namespace changes and the LoteRps content survives.
  EXPECT_EQ(Reescrita(kLote), LoteEm(kServico));
  // A root without exactly that opening: the bare new root.
  EXPECT_EQ(Reescrita("<EnviarLoteRpsEnvio xmlns=\"outro\"><LoteRps>x</LoteRps></EnviarLoteRpsEnvio>"),
            "<EnviarLoteRpsEnvio xmlns=\"" + kServico + "\"></EnviarLoteRpsEnvio>");
  // By the operation's root; another operation is left as it is.
  EXPECT_EQ(Reescrita("<CancelarNfseEnvio xmlns=\"" + kAbrasf + "\"><Pedido/></CancelarNfseEnvio>",
                      TMetodo::tmCancelarNFSe),
            "<CancelarNfseEnvio xmlns=\"" + kServico + "\"><Pedido/></CancelarNfseEnvio>");
  // The operation picks the root, not the message. A batch message handed over as a batch query
  // lacks the ConsultarLoteRpsEnvio opening, so it comes back as that bare root.
  EXPECT_EQ(Reescrita(kLote, TMetodo::tmConsultarLote), "<ConsultarLoteRpsEnvio xmlns=\"" + kServico +
                                                            "\"></ConsultarLoteRpsEnvio>");
  // An operation with no root of its own in this step passes through untouched.
  EXPECT_EQ(Reescrita("<x/>", TMetodo::tmGerarToken), "<x/>");
}

// Without the base address parameter the namespace and actions start with
// the bare scheme; nothing is reported before sending.
TEST_F(ProvedorVersaTecnologia, SemEnderecoBaseOEsquemaSo) {
  // No LinhasCidade is given, so the city has neither base addresses nor namespace rows.
  Preparar({.Provedor = "VersaTecnologia", .Versao = "2.04", .Rota = "versatecnologia204",
            .Endereco = "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) +
                        "/nfse/wsdl/versatecnologia204"});
  provedor->GetConfigSchemas().Validar = false;
  nfse.WebService().ConsultaLoteRps.Protocolo = "202612290202";
  provedor->ConsultaLoteRps();
  const std::string envelope = nfse.WebService().ConsultaLoteRps.EnvelopeEnvio;
  EXPECT_NE(envelope.find("xmlns:ns1=\"http:///webservices/2.04/nfse.wsdl\""), std::string::npos) << envelope;
  // Stops the test here if nothing was sent, because back() on an empty list is undefined.
  ASSERT_FALSE(Pedidos().empty());
  EXPECT_EQ(Pedidos().back()["soapaction"], "http:///webservices/2.04/nfse.wsdl/ConsultarLoteRps");
}

// Validation on: the file it looks for names the folder.
void ConferirEsquemaProcurado(TVozuNFSeX& nfse, const std::string& arquivo) {
  // Emits one fresh note and expects the emission to stop with X800 because the schema file is not
  // found. The caller must leave validation on. "/Schemas/" before the path and the line break
  // after it anchor both ends, so a longer file name or another folder does not match.
  nfse.NotasFiscais().Clear();
  PreencherRpsComponente(nfse.NotasFiscais().New().NFSe(), "17");
  nfse.WebService().Emite.ModoEnvio = TmodoEnvio::meUnitario;
  nfse.Provider()->Emite();
  const std::string erros = ErrosDaRespostaNFSe(nfse.WebService().Emite);
  EXPECT_NE(erros.find("X800"), std::string::npos) << erros;
  EXPECT_NE(erros.find("/Schemas/" + arquivo + "\r\n"), std::string::npos) << erros;
}

TEST_F(ProvedorVersaTecnologia, Esquema204NaPastaDaCidade) {
  Cidade("2.04", "versatecnologia204");
  // The batch keeps the ABRASF namespace in the configuration even though the header already uses
  // the city's service namespace.
  EXPECT_EQ(provedor->GetConfigMsgDados().LoteRps.NameSpace, kAbrasf);
  EXPECT_NE(provedor->GetConfigMsgDados().Cabecalho.find("xmlns=\"" + kServico + "\""), std::string::npos);
  ConferirEsquemaProcurado(nfse, "VersaTecnologia/2.04/3000001/nfse_v204.xsd");
  // The failed validation ends the emission before anything reaches the server.
  EXPECT_TRUE(Pedidos().empty());
}

TEST_F(ProvedorVersaTecnologia, Esquema204ComIBSCBSNaPastaDaFamilia) {
  // This one parameter changes three things against the previous test: the header goes to the
  // ABRASF namespace, the city code leaves the folder, and the file becomes nfse.xsd.
  Cidade("2.04", "versatecnologia204", "|GerarGrupoIBSCBS:");
  EXPECT_EQ(provedor->GetConfigMsgDados().LoteRps.NameSpace, kAbrasf);
  EXPECT_NE(provedor->GetConfigMsgDados().Cabecalho.find("xmlns=\"" + kAbrasf + "\""), std::string::npos);
  ConferirEsquemaProcurado(nfse, "VersaTecnologia/2.04/nfse.xsd");
  EXPECT_TRUE(Pedidos().empty());
}

TEST_F(ProvedorVersaTecnologia, Esquema201NaPastaDaCidade) {
  Cidade("2.01", "versatecnologia204");
  ConferirEsquemaProcurado(nfse, "VersaTecnologia/2.01/3000001/nfse_v201.xsd");
}

TEST_F(ProvedorVersaTecnologia, TabelaDoResponsavelPelaRetencao) {
  Cidade("2.00", "versatecnologia204");
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderVersaTecnologia200*>(provedor), nullptr);
  // Only the taker and the provider of the service have a code. The intermediary and "none" both
  // write empty text, so reading that back gives rtNenhum and the intermediary is lost.
  const struct {
    RR valor;
    const char *codigo, *descricao;
  } casos[] = {
      {RR::rtTomador, "1", "1 - Tomador"},
      {RR::rtPrestador, "2", "2 - Prestador"},
      {RR::rtIntermediario, "", ""},
      {RR::rtNenhum, "", ""},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(provedor->ResponsavelRetencaoToStr(c.valor), c.codigo);
    EXPECT_EQ(provedor->ResponsavelRetencaoDescricao(c.valor), c.descricao);
  }
  // Empty text is a valid reading. The unknown code "3" returns rtTomador, the same value as "1",
  // so a caller has to look at ok before using the result.
  const struct {
    const char* codigo;
    RR valor;
    bool ok;
  } leituras[] = {{"1", RR::rtTomador, true}, {"2", RR::rtPrestador, true}, {"", RR::rtNenhum, true},
                  {"3", RR::rtTomador, false}};
  for (const auto& l : leituras) {
    // Starts as the opposite of the expected flag, so the check passes only if the call really
    // sets it.
    bool ok = !l.ok;
    EXPECT_EQ(provedor->StrToResponsavelRetencao(ok, l.codigo), l.valor) << l.codigo;
    EXPECT_EQ(ok, l.ok) << l.codigo;
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
