// The ISSGoiania provider through the factory against the stand-in's
// "issgoiania" row (its operations, xmlsec1 on the emission's signature),
// the signature placement on its own, and its two answer readers over
// small replies.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "documents/nfse/providers/ISSGoiania/ISSGoianiaProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

// The reply steps and the message rules within reach of the tests.
class GoianiaAberto : public TVozuNFSeProviderISSGoiania200 {
 public:
  using TVozuNFSeProviderISSGoiania200::TVozuNFSeProviderISSGoiania200;
  using TVozuNFSeProviderISSGoiania200::MensagemEhAlerta;
  using TVozuNFSeProviderISSGoiania200::MensagemEhErro;
  using TVozuNFSeProviderISSGoiania200::TratarRetornoConsultaNFSeporRps;
  using TVozuNFSeProviderISSGoiania200::TratarRetornoEmitir;
};

class ProvedorISSGoiania : public TRotaWsdlTeste {
 protected:
  void Preparar() { TRotaWsdlTeste::Preparar({.Provedor = "ISSGoiania", .Versao = "2.00", .Rota = "issgoiania"}); }
  std::unique_ptr<GoianiaAberto> Aberto() { return TVozuNFSeXProvider::Criar<GoianiaAberto>(&nfse); }
};

TEST_F(ProvedorISSGoiania, UmRpsPorVezComSeusServicos) {
  Preparar();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderISSGoiania200*>(provedor), nullptr);
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meUnitario);
  EXPECT_EQ(g.QuebradeLinha, "\\s\\n");
  EXPECT_FALSE(g.ConsultarNFSeAposCancelar);
  EXPECT_TRUE(g.ServicosDisponibilizados.EnviarUnitario);
  EXPECT_TRUE(g.ServicosDisponibilizados.ConsultarRps);
  for (bool oferecido : {g.ServicosDisponibilizados.EnviarLoteAssincrono, g.ServicosDisponibilizados.EnviarLoteSincrono,
                         g.ServicosDisponibilizados.ConsultarLote, g.ServicosDisponibilizados.CancelarNfse,
                         g.ServicosDisponibilizados.SubstituirNfse, g.ServicosDisponibilizados.ConsultarFaixaNfse})
    EXPECT_FALSE(oferecido);
  EXPECT_EQ(provedor->GetConfigMsgDados().GerarNFSe.NameSpace, kNameSpaceISSGoiania);
  EXPECT_EQ(provedor->GetConfigSchemas().GerarNFSe, "nfse_gyn_v02.xsd");
  EXPECT_FALSE(provedor->GetConfigSchemas().Validar);
}

// The unit emission: the message escaped in "ArquivoXML", its signature
// moved inside the RPS (still verifying), the message in the ABRASF 2.02
// form; the reply's note loaded on its RPS and the bare "L000" an alert.
TEST_F(ProvedorISSGoiania, EmissaoComAssinaturaDentroDoRps) {
  Preparar();
  Notas({"701"});
  nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  e.ModoEnvio = TmodoEnvio::meAutomatico;
  provedor->Emite();
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  const auto p = Pedidos().back();
  EXPECT_EQ(p["operacao"], "GerarNfse");
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["soapaction"], "http://nfse.goiania.go.gov.br/ws/GerarNfse");
  ASSERT_EQ(p["partes"].size(), 1u);
  EXPECT_EQ(p["partes"][0]["nome"], "ArquivoXML");
  EXPECT_EQ(p["partes"][0]["assinado"], true) << p["partes"][0]["erro_assinatura"];
  const std::string xml = p["partes"][0]["xml"];
  const size_t fimInf = xml.find("</InfDeclaracaoPrestacaoServico>");
  const size_t assinatura = xml.find("<Signature");
  ASSERT_NE(fimInf, std::string::npos) << xml;
  EXPECT_EQ(assinatura, fimInf + 32) << xml;
  EXPECT_EQ(xml.substr(xml.size() - 35), "</Signature></Rps></GerarNfseEnvio>");
  EXPECT_NE(xml.find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos) << xml;
  // The city's schema is not at hand (its layout dates the RPS with the
  // time and has no competence, which the ABRASF ones refuse): the moved
  // message is at least well formed.
  pasta.Write("goiania.xml", xml);
  const auto r = pasta.Run("xmllint --noout goiania.xml 2>&1");
  EXPECT_EQ(r.exitCode, 0) << pasta.Read("tool-out.bin");

  EXPECT_EQ(e.Protocolo, "GYN2026");
  EXPECT_EQ(e.NumeroNota, "345");
  EXPECT_EQ(e.CodigoVerificacao, "GY12AB");
  EXPECT_EQ(e.Erros().Count(), 0);
  ASSERT_EQ(e.Alertas().Count(), 1);
  EXPECT_EQ(e.Alertas()[0]->Codigo, "L000");
  EXPECT_NE(nfse.NotasFiscais().Items(0).XmlNfse.find("<Numero>345</Numero>"), std::string::npos);
  ConferirSegredosMascarados();

  // The query by RPS: the cancellation is read, the issue date wins.
  TNFSeConsultaNFSeporRpsResponse& c = nfse.WebService().ConsultaNFSeporRps;
  c.NumRPS = "701";
  c.Serie = "A1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
  EXPECT_EQ(Pedidos().back()["operacao"], "ConsultarNfseRps");
  EXPECT_EQ(Pedidos().back()["recusa"], "");
  EXPECT_EQ(c.DescSituacao, "Nota Cancelada");
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn", c.Data), "2026-12-01 10:21");
  EXPECT_EQ(nfse.NotasFiscais().Count(), 1);
}

// What the services do not offer is refused before anything is sent.
TEST_F(ProvedorISSGoiania, CancelamentoNaoOferecido) {
  Preparar();
  const size_t antes = Pedidos().size();
  nfse.WebService().CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  nfse.WebService().CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  EXPECT_FALSE(nfse.WebService().CancelaNFSe.Sucesso);
  EXPECT_EQ(Pedidos().size(), antes);
}

TEST(AssinaturaGoiania, VaiParaDentroDoRps) {
  const std::string inf = "<InfDeclaracaoPrestacaoServico Id=\"R1\"><Rps/></InfDeclaracaoPrestacaoServico>";
  const std::string sig = "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo/></Signature>";
  const struct {
    const char* nome;
    std::string entrada, saida;
  } casos[] = {
      {"signature after the RPS", "<GerarNfseEnvio><Rps>" + inf + "</Rps>" + sig + "</GerarNfseEnvio>",
       "<GerarNfseEnvio><Rps>" + inf + sig + "</Rps></GerarNfseEnvio>"},
      // Whatever followed the declaration goes.
      {"something after the declaration", "<GerarNfseEnvio><Rps>" + inf + "<Outro/></Rps><Fim/>" + sig +
                                              "</GerarNfseEnvio>",
       "<GerarNfseEnvio><Rps>" + inf + sig + "</Rps></GerarNfseEnvio>"},
      {"no signature", "<GerarNfseEnvio><Rps>" + inf + "</Rps></GerarNfseEnvio>",
       "<GerarNfseEnvio><Rps>" + inf + "</Rps></GerarNfseEnvio>"},
      // Without the declaration's end there is nowhere to put it.
      {"no declaration", "<GerarNfseEnvio><Rps/>" + sig + "</GerarNfseEnvio>",
       "<GerarNfseEnvio><Rps/>" + sig + "</GerarNfseEnvio>"},
  };
  for (const auto& c : casos) EXPECT_EQ(AssinaturaDentroDoRpsGoiania(c.entrada), c.saida) << c.nome;
}

TEST_F(ProvedorISSGoiania, SoOL000ExatoEAlertaSempre) {
  Preparar();
  auto g = Aberto();
  const struct {
    const char *codigo, *texto;
    bool alerta, erro;
  } casos[] = {
      {"L000", "", true, false},
      {"L000", "aviso", true, false},
      // Containing it: the family's rule (an alert with a text, else dropped).
      {"XL000", "aviso", true, false},
      {"XL000", "", false, false},
      {"E160", "erro", false, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.codigo) + "/" + c.texto);
    EXPECT_EQ(g->MensagemEhAlerta(c.codigo, c.texto, ""), c.alerta);
    if (!c.alerta) {
      EXPECT_EQ(g->MensagemEhErro(c.codigo, c.texto, ""), c.erro);
    }
  }
}

const std::string kNs = " xmlns=\"http://nfse.goiania.go.gov.br/xsd/nfse_gyn_v02.xsd\"";
const std::string kComp =
    "<CompNfse><Nfse><InfNfse><Numero>345</Numero><CodigoVerificacao>V1</CodigoVerificacao>"
    "<DataEmissao>2026-12-01T10:21:00</DataEmissao><DeclaracaoPrestacaoServico><IdentificacaoRps><Numero>701"
    "</Numero></IdentificacaoRps></DeclaracaoPrestacaoServico></InfNfse></Nfse></CompNfse>";

TEST_F(ProvedorISSGoiania, RespostaDaEmissao) {
  Preparar();
  auto g = Aberto();
  const struct {
    const char* nome;
    TmodoEnvio modo;
    std::string xml;
    const char* erro;  // the first error's code, "" none
    bool carregada;
  } casos[] = {
      {"unit", TmodoEnvio::meUnitario, "<GerarNfseResposta" + kNs + "><Protocolo>P1</Protocolo><ListaNfse>" + kComp +
                                           "</ListaNfse></GerarNfseResposta>", "", true},
      // An asynchronous answer is read for its receipt only.
      {"async", TmodoEnvio::meLoteAssincrono, "<GerarNfseResposta" + kNs + "><Protocolo>P1</Protocolo><ListaNfse>" +
                                                  kComp + "</ListaNfse></GerarNfseResposta>", "", false},
      {"no list", TmodoEnvio::meUnitario, "<GerarNfseResposta" + kNs + "><Protocolo>P1</Protocolo></GerarNfseResposta>",
       "X202", false},
      {"empty list", TmodoEnvio::meUnitario,
       "<GerarNfseResposta" + kNs + "><Protocolo>P1</Protocolo><ListaNfse/></GerarNfseResposta>", "X203", false},
      {"empty", TmodoEnvio::meUnitario, "", "X201", false},
      {"error in the list", TmodoEnvio::meUnitario,
       "<GerarNfseResposta" + kNs + "><ListaNfse><ListaMensagemRetorno><MensagemRetorno><Codigo>E1</Codigo>"
       "<Mensagem>falhou</Mensagem></MensagemRetorno></ListaMensagemRetorno></ListaNfse></GerarNfseResposta>",
       "E1", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Notas({"701"});
    TNFSeEmiteResponse r;
    r.ModoEnvio = c.modo;
    r.SetXmlRetorno(c.xml);
    g->TratarRetornoEmitir(r);
    EXPECT_EQ(r.Erros().Count() > 0 ? r.Erros()[0]->Codigo : std::string(), c.erro);
    if (!c.xml.empty() && std::string(c.erro) != "X201") {
      EXPECT_EQ(r.Protocolo, c.xml.find("P1") != std::string::npos ? "P1" : "");
    }
    EXPECT_EQ(nfse.NotasFiscais().Items(0).XmlNfse.find("<Numero>345</Numero>") != std::string::npos, c.carregada);
    EXPECT_EQ(r.NumeroNota, c.carregada ? "345" : "");
  }
  // A note missing a group ends the reading there, without an error: the
  // note before it stays loaded, the one after it is not read.
  auto comp = [](const std::string& numero, const std::string& rps) {
    std::string c = kComp;
    c.replace(c.find("345"), 3, numero);
    c.replace(c.find("701"), 3, rps);
    return c;
  };
  std::string quebrada = comp("346", "702");
  const struct {
    const char *nome, *de, *para;
  } quebras[] = {
      {"sem Nfse", "<Nfse>", "<Outra>"},
      {"sem InfNfse", "<InfNfse>", "<Inf>"},
      {"sem DeclaracaoPrestacaoServico", "<DeclaracaoPrestacaoServico>", "<Declaracao>"},
      {"sem IdentificacaoRps", "<IdentificacaoRps>", "<Identificacao>"},
  };
  for (const auto& q : quebras) {
    SCOPED_TRACE(q.nome);
    std::string meio = quebrada;
    meio.replace(meio.find(q.de), std::string(q.de).size(), q.para);
    const std::string fecha = std::string("</") + (q.de + 1);
    meio.replace(meio.find(fecha), fecha.size(), std::string("</") + (q.para + 1));
    Notas({"701", "702", "703"});
    TNFSeEmiteResponse r;
    r.ModoEnvio = TmodoEnvio::meUnitario;
    r.SetXmlRetorno("<GerarNfseResposta" + kNs + "><ListaNfse>" + comp("345", "701") + meio + comp("347", "703") +
                    "</ListaNfse></GerarNfseResposta>");
    EXPECT_NO_THROW(g->TratarRetornoEmitir(r));
    EXPECT_EQ(r.Erros().Count(), 0);
    EXPECT_NE(nfse.NotasFiscais().Items(0).XmlNfse.find("<Numero>345</Numero>"), std::string::npos);
    EXPECT_EQ(nfse.NotasFiscais().Items(1).XmlNfse, "");
    EXPECT_EQ(nfse.NotasFiscais().Items(2).XmlNfse, "");
  }
}

TEST_F(ProvedorISSGoiania, RespostaDaConsultaPorRps) {
  Preparar();
  auto g = Aberto();
  const std::string canc =
      "<NfseCancelamento><Confirmacao><DataHora>2026-12-05T08:00:00</DataHora></Confirmacao></NfseCancelamento>";
  const struct {
    const char* nome;
    std::string xml;
    const char* erro;
    const char* situacao;
    const char* data;
  } casos[] = {
      {"note", "<R" + kNs + ">" + kComp + "</R>", "", "", "2026-12-01 10:21"},
      {"cancelled note", "<R" + kNs + ">" + kComp.substr(0, kComp.size() - 11) + canc + "</CompNfse></R>", "",
       "Nota Cancelada", "2026-12-01 10:21"},
      {"cancellation alone", "<R" + kNs + "><CompNfse>" + canc + "</CompNfse></R>", "X203", "Nota Cancelada",
       "2026-12-05 08:00"},
      {"no CompNfse", "<R" + kNs + "/>", "X203", "", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Notas({"701"});
    TNFSeConsultaNFSeporRpsResponse r;
    r.SetXmlRetorno(c.xml);
    g->TratarRetornoConsultaNFSeporRps(r);
    EXPECT_EQ(r.Erros().Count() > 0 ? r.Erros()[0]->Codigo : std::string(), c.erro);
    EXPECT_EQ(r.DescSituacao, c.situacao);
    EXPECT_EQ(r.Data > 0 ? vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn", r.Data) : std::string(), c.data);
  }
  // Found by its RPS when no note has the number yet.
  Notas({"701"});
  TNFSeConsultaNFSeporRpsResponse r;
  r.SetXmlRetorno("<R" + kNs + ">" + kComp + "</R>");
  g->TratarRetornoConsultaNFSeporRps(r);
  EXPECT_EQ(nfse.NotasFiscais().Count(), 1);
  EXPECT_NE(nfse.NotasFiscais().Items(0).XmlNfse.find("V1"), std::string::npos);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
