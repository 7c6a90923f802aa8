// The RLZ provider in its own layout through the factory: against the
// stand-in's "rlz" row (Jales's rpc description: the message escaped alone
// in "params", the answer in "return") for what travels, and on the echo
// route for the answers the system may give.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/nfse/providers/RLZ/RLZProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuEscapar.h"

namespace vero::documents::nfse::testes {
namespace {

// A SOAP reply of the system: the answer escaped in "return" of the
// operation's response element.
std::string RespostaRLZ(const std::string& AOperacao, const std::string& AConteudo) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SOAP-ENV:Envelope "
         "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body><ns1:" +
         AOperacao + "Response xmlns:ns1=\"urn:server.issqn\"><return>" +
         vero::foundation::EscaparTextoXml("<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + AConteudo) +
         "</return></ns1:" + AOperacao + "Response></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

class ProvedorRLZ : public TRotaWsdlTeste {
 protected:
  void PrepararRota() { Preparar({.Provedor = "RLZ", .Versao = "1.00", .Rota = "rlz"}); }
  void PrepararEco() { Preparar({.Provedor = "RLZ", .Versao = "1.00", .Endereco = servidor.URLNFSe("eco-rlz")}); }
  void Emitir(std::initializer_list<const char*> rps) {
    Notas(rps);
    nfse.WebService().Emite.ModoEnvio = TmodoEnvio::meAutomatico;
    provedor->Emite();
  }
  void Consultar(vero::rtl::TDateTime AData) {
    TNFSeConsultaNFSeResponse& c = nfse.WebService().ConsultaNFSe;
    c.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
    c.InfConsultaNFSe().NumeroIniNFSe = "881";
    c.InfConsultaNFSe().DataInicial = AData;
    provedor->ConsultaNFSe();
  }
  static std::vector<std::string> Codigos(TNFSeWebserviceResponse& r) {
    std::vector<std::string> c;
    for (int i = 0; i < r.Erros().Count(); ++i) c.push_back(r.Erros()[i]->Codigo);
    return c;
  }
};

TEST_F(ProvedorRLZ, FabricaEConfiguracao) {
  PrepararRota();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderRLZ*>(provedor), nullptr);
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_EQ(g.NomeAtributoId, "");
  EXPECT_EQ(g.QuebradeLinha, "|");
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meUnitario);
  EXPECT_TRUE(g.DetalharServico);
  EXPECT_TRUE(g.Autenticacao.RequerChaveAcesso);
  EXPECT_TRUE(g.ServicosDisponibilizados.EnviarUnitario && g.ServicosDisponibilizados.ConsultarNfse);
  EXPECT_FALSE(g.ServicosDisponibilizados.EnviarLoteAssincrono || g.ServicosDisponibilizados.CancelarNfse);
  EXPECT_TRUE(g.Particularidades.PermiteMaisDeUmServico && g.Particularidades.PermiteTagOutrasInformacoes);
  EXPECT_FALSE(provedor->GetConfigSchemas().Validar);
  const TConfigAssinar& a = provedor->GetConfigAssinar();
  EXPECT_FALSE(a.Rps || a.RpsGerarNFSe || a.LoteRps);
}

// One RPS: its XML alone in "params" (no declaration, no line breaks, no
// header), the action of gravaNotaXML; the answer's note read into the
// response and the note. The caller's text and the key arrive as text,
// and no saved file holds a secret.
TEST_F(ProvedorRLZ, EmiteUmRpsEConsultaPeloMes) {
  PrepararRota();
  Notas({"17"});
  nfse.NotasFiscais().Items(0).NFSe().Tomador.RazaoSocial = "Cliente \"um\" & <dois>";
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  e.ModoEnvio = TmodoEnvio::meAutomatico;
  provedor->Emite();
  ASSERT_FALSE(Pedidos().empty()) << ErrosDaRespostaNFSe(e);
  auto p = Pedidos().back();
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e) << p["recusa"];
  EXPECT_EQ(p["operacao"], "gravaNotaXML");
  EXPECT_EQ(p["recusa"], "");
  EXPECT_EQ(p["soapaction"], "urn:server.issqn#gravaNotaXML");
  EXPECT_EQ(p["elemento"], "{urn:server.issqn}gravaNotaXML");
  ASSERT_EQ(p["partes"].size(), 1u);
  EXPECT_EQ(p["partes"][0]["nome"], "params");
  const std::string msg = p["partes"][0]["xml"];
  EXPECT_EQ(msg.rfind("<nota>", 0), 0u) << msg.substr(0, 200);
  EXPECT_EQ(msg.find('\n'), std::string::npos);
  EXPECT_EQ(msg, e.XmlEnvio());
  EXPECT_NE(msg.find("<nome>Cliente \"um\" &amp; &lt;dois&gt;</nome>"), std::string::npos) << msg;
  EXPECT_NE(msg.find("<chave>AcessoQ8\"&amp;&lt;</chave>"), std::string::npos) << msg;
  EXPECT_EQ(e.NumeroNota, "881");
  EXPECT_EQ(e.Protocolo, "20261201881");
  EXPECT_EQ(e.CodigoVerificacao, "AB12CD");
  EXPECT_EQ(e.Link, "https://nfse.example/ver?n=881&c=AB12CD");
  EXPECT_EQ(e.Situacao, "Emitida");
  TNotaFiscal& nota = nfse.NotasFiscais().Items(0);
  EXPECT_EQ(nota.XmlNfse.rfind("<nota>", 0), 0u) << nota.XmlNfse;
  EXPECT_EQ(nota.NFSe().Numero, "881");
  EXPECT_EQ(nota.NFSe().CodigoVerificacao, "AB12CD");

  Consultar(vero::rtl::EncodeDate(2026, 3, 9));
  TNFSeConsultaNFSeResponse& c = nfse.WebService().ConsultaNFSe;
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
  p = Pedidos().back();
  EXPECT_EQ(p["operacao"], "listarNotasXML");
  EXPECT_EQ(p["soapaction"], "urn:server.issqn#listarNotasXML");
  EXPECT_EQ(p["recusa"], "");
  EXPECT_EQ(p["partes"][0]["xml"], std::string("<notas><ano>2026</ano><mes>3</mes><cpfcnpj>11222333000181</cpfcnpj>"
                                               "<inscricao>12345</inscricao><chave>") +
                                       vero::foundation::EscaparTextoXml(kChaveAcessoTeste) + "</chave></notas>");
  // No note of that RPS number: the note read is a new one.
  ASSERT_EQ(nfse.NotasFiscais().Count(), 2);
  EXPECT_EQ(nfse.NotasFiscais().Items(1).NFSe().Numero, "881");
  ConferirSegredosMascarados();
}

// What is refused before anything is sent.
TEST_F(ProvedorRLZ, RecusasAntesDoEnvio) {
  PrepararRota();
  Emitir({"17", "18"});
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  ASSERT_EQ(e.Erros().Count(), 1) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.Erros()[0]->Codigo, "X003");
  EXPECT_EQ(e.Erros()[0]->Descricao, "Conjunto de RPS transmitidos (máximo de 1 RPS) excedido. Quantidade atual: 2");
  EXPECT_EQ(e.XmlEnvio(), "");
  Emitir({});
  EXPECT_EQ(Codigos(e), std::vector<std::string>{"X002"});
  EXPECT_EQ(e.XmlEnvio(), "");
  Consultar(0);
  TNFSeConsultaNFSeResponse& c = nfse.WebService().ConsultaNFSe;
  ASSERT_EQ(Codigos(c), std::vector<std::string>{"X108"});
  EXPECT_EQ(c.Erros()[0]->Descricao, "Número da NFSe não informado.");
  EXPECT_TRUE(Pedidos().empty());
}

// The emission answers, the content of "return" (the answer's root): the
// status of each item, the note in "nota" or at the root itself.
TEST_F(ProvedorRLZ, RespostasDaEmissao) {
  PrepararEco();
  const struct {
    const char* nome;
    std::string resposta;
    std::vector<std::string> erros;
    const char* numero;
  } casos[] = {
      {"note in nota", "<nota><codigo>1</codigo><numero>12</numero></nota>", {}, "12"},
      {"note at the root", "<numero>13</numero><guia>G</guia>", {}, "13"},
      {"refused", "<nota><codigo>7</codigo><mensagem>Chave invalida</mensagem></nota>",
       {"7", "X203"}, ""},
      {"no code", "<nota><mensagem>Sem codigo</mensagem><numero>14</numero></nota>", {""}, "14"},
      {"two items, one refused",
       "<nota><codigo>1</codigo><numero>15</numero></nota><nota><codigo>3</codigo><mensagem>x</mensagem>"
       "</nota>",
       {"3"}, "15"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    servidor.DefinirRespostaNFSe(200, RespostaRLZ("gravaNotaXML", c.resposta));
    Emitir({"17"});
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    EXPECT_EQ(Codigos(e), c.erros) << ErrosDaRespostaNFSe(e);
    EXPECT_EQ(e.Sucesso, c.erros.empty());
    EXPECT_EQ(e.NumeroNota, c.numero);
  }
  // The message arrives as text.
  servidor.DefinirRespostaNFSe(200, RespostaRLZ("gravaNotaXML", "<nota><codigo>9</codigo><mensagem>Fora do ar &amp; "
                                                                 "\"parado\"</mensagem></nota>"));
  Emitir({"17"});
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  ASSERT_GE(e.Erros().Count(), 1);
  EXPECT_EQ(e.Erros()[0]->Codigo, "9");
  EXPECT_EQ(e.Erros()[0]->Descricao, "Fora do ar & \"parado\"");
  // A page instead of the answer is no success.
  servidor.DefinirRespostaNFSe(503, "<html><body>Servico indisponivel</body></html>", "text/html");
  Emitir({"17"});
  EXPECT_FALSE(e.Sucesso);
  ASSERT_GE(e.Erros().Count(), 1);
  EXPECT_EQ(e.Erros()[0]->Codigo, "X999") << ErrosDaRespostaNFSe(e);
}

// The query answers: the notes under "notas", none, a refusal, no list.
TEST_F(ProvedorRLZ, RespostasDaConsulta) {
  PrepararEco();
  const struct {
    const char* nome;
    std::string resposta;
    std::vector<std::string> erros;
    int notas;
  } casos[] = {
      {"two notes", "<notas><nota><codigo>1</codigo><numero>21</numero></nota><nota><numero>22</numero>"
                    "<codigo>1</codigo></nota></notas>",
       {}, 2},
      {"an item without number", "<notas><nota><codigo>1</codigo></nota></notas>", {}, 0},
      {"no note", "<notas></notas>", {"X203"}, 0},
      {"refused", "<notas><nota><codigo>4</codigo><mensagem>Inscricao</mensagem></nota></notas>", {"4"}, 0},
      {"no list", "<erro>sem notas</erro>", {"X203"}, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    nfse.NotasFiscais().Clear();
    servidor.DefinirRespostaNFSe(200, RespostaRLZ("listarNotasXML", c.resposta));
    Consultar(vero::rtl::EncodeDate(2026, 11, 30));
    TNFSeConsultaNFSeResponse& r = nfse.WebService().ConsultaNFSe;
    EXPECT_EQ(Codigos(r), c.erros) << ErrosDaRespostaNFSe(r);
    EXPECT_EQ(r.Sucesso, c.erros.empty());
    EXPECT_EQ(nfse.NotasFiscais().Count(), c.notas);
  }
  // The month without leading zero, the year whole.
  const std::string corpo = servidor.Pedidos().back()["corpo"];
  EXPECT_NE(corpo.find("&lt;ano&gt;2026&lt;/ano&gt;&lt;mes&gt;11&lt;/mes&gt;"), std::string::npos) << corpo;
}

}  // namespace
}  // namespace vero::documents::nfse::testes
