// The Smart4 provider through the factory: against the stand-in's Smart4
// route (ExecuteRequest with the operation number, the user, the
// password's MD5 digest checked by hashlib and here by openssl, the
// document escaped; no action, no client certificate) for what travels and
// how the notes come back, and on the echo route for the answers the
// system may give.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/nfse/providers/Smart4/Smart4Provider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuEscapar.h"

namespace vero::documents::nfse::testes {
namespace {

constexpr const char* kNS = "https://smart4.example/mbsolutions/webservices/nfse";

std::vector<std::string> Descricoes(TNFSeWebserviceResponse& r) {
  std::vector<std::string> d;
  for (int i = 0; i < r.Erros().Count(); ++i) d.push_back(r.Erros()[i]->Codigo + ":" + r.Erros()[i]->Descricao);
  return d;
}

// The system's answer: AConteudo escaped in "Mensagem".
std::string RespostaSmart4(const std::string& AConteudo) {
  return std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                     "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><ExecuteResponse xmlns=\"") +
         kNS + "\"><Mensagem>" + vero::foundation::EscaparTextoXml(AConteudo) +
         "</Mensagem></ExecuteResponse></soap:Body></soap:Envelope>";
}

class ProvedorSmart4 : public TRotaWsdlTeste {
 protected:
  void PrepararEm(const std::string& ACaminho) {
    Preparar({.Provedor = "Smart4", .Versao = "1.00",
              .LinhasCidade = std::string("ProNameSpace=") + kNS + "\n",
              .Endereco = "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) + "/nfse/" +
                          ACaminho});
    std::filesystem::remove(servidor.Pasta() / "nfse_smart4.jsonl");
    nfse.Configuracoes().Geral().Emitente().InscMun = "7788";
  }
  void PrepararRota() { PrepararEm("smart4"); }
  void PrepararEco() { PrepararEm("eco-smart4"); }
  std::vector<nlohmann::json> PedidosSmart4() const {
    return vero::testsupport::LerPedidosGravados(servidor.Pasta() / "nfse_smart4.jsonl");
  }
  TNFSe& Nota(const std::string& ARps) {
    TNotaFiscal& nota = nfse.NotasFiscais().New();
    EXPECT_TRUE(nota.LerArqIni(std::string(VERO_TESTDATA_DIR) + "/nfse-layouts-proprios3/rps.ini"));
    nota.NFSe().IdentificacaoRps.Numero = ARps;
    nota.NFSe().NumeroLote.clear();
    nota.NFSe().DataEmissao = vero::rtl::EncodeDate(2024, 3, 5) + vero::rtl::EncodeTime(9, 0, 0, 0);
    return nota.NFSe();
  }
  void Emitir(const std::string& ALote) {
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.ModoEnvio = TmodoEnvio::meAutomatico;
    e.Lote = ALote;
    provedor->Emite();
  }
  void ConsultarLote(const std::string& ALote) {
    nfse.WebService().ConsultaLoteRps.Lote = ALote;
    provedor->ConsultaLoteRps();
  }
  void Cancelar(const std::string& ALote, int ARps) {
    TInfCancelamento& i = nfse.WebService().CancelaNFSe.InfCancelamento();
    i.NumeroLote = ALote;
    i.NumeroRps = ARps;
    provedor->CancelaNFSe();
  }
  // The password's digest by openssl.
  std::string Md5Openssl(const std::string& ATexto) {
    return caixa.Must("openssl dgst -md5 -r | cut -d' ' -f1 | tr -d '\\n'", ATexto);
  }

  vero::testsupport::TToolSandbox caixa{"vero-smart4-md5"};
};

TEST_F(ProvedorSmart4, FabricaEConfiguracao) {
  PrepararRota();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderSmart4*>(provedor), nullptr);
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_FALSE(g.UseCertificateHTTP);
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meLoteSincrono);
  EXPECT_TRUE(g.DetalharServico);
  EXPECT_EQ(g.QuebradeLinha, "\r\n");
  EXPECT_FALSE(g.Autenticacao.RequerCertificado);
  EXPECT_TRUE(g.Autenticacao.RequerLoginSenha);
  const auto& sd = g.ServicosDisponibilizados;
  EXPECT_TRUE(sd.EnviarLoteSincrono && sd.ConsultarLote && sd.ConsultarRps && sd.CancelarNfse);
  EXPECT_FALSE(sd.EnviarLoteAssincrono || sd.EnviarUnitario || sd.ConsultarNfse);
  EXPECT_TRUE(g.Particularidades.PermiteMaisDeUmServico);
  EXPECT_FALSE(g.ConsultarNFSeAposCancelar);
  EXPECT_TRUE(provedor->GetConfigMsgDados().ConsultaLoteComNumeroLote);
  EXPECT_EQ(provedor->GetConfigMsgDados().LoteRps.NameSpace, "");
  EXPECT_FALSE(provedor->GetConfigSchemas().Validar);
}

// A batch of two RPS of 5 March 2024: the month and year of the first,
// two NOTA elements, the user and the password's digest (openssl's) in
// its elements, no action; the protocol trimmed. The batch query then
// loads both notes by their numbers, the RPS query one, and the
// cancellation of RPS 11 of the batch succeeds.
TEST_F(ProvedorSmart4, EmiteConsultaECancela) {
  PrepararRota();
  nfse.NotasFiscais().Clear();
  Nota("10");
  Nota("11");
  Emitir("55");
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  ASSERT_EQ(PedidosSmart4().size(), 1u) << ErrosDaRespostaNFSe(e);
  auto p = PedidosSmart4().back();
  EXPECT_EQ(p["recusa"], "");
  EXPECT_EQ(p["soapaction"], "\"\"") << p["soapaction"];
  EXPECT_EQ(p["declaracoes"]["nfse"], kNS);
  EXPECT_EQ(p["filhos"]["Operacao"], "1");
  EXPECT_EQ(p["filhos"]["Usuario"], "usuario");
  const std::string digesto = Md5Openssl(kSenhaTeste);
  ASSERT_EQ(digesto.size(), 32u);
  EXPECT_EQ(p["filhos"]["Senha"], digesto);
  const std::string doc = p["documento"];
  EXPECT_EQ(doc, e.XmlEnvio());
  EXPECT_EQ(doc.rfind("<NFSE><IDENTIFICACAO><MESCOMP>03</MESCOMP><ANOCOMP>2024</ANOCOMP><INSCRICAO>7788</INSCRICAO>"
                      "<VERSAO>1.00</VERSAO></IDENTIFICACAO><NOTAS><NOTA><RPS>10</RPS><LOTE>55</LOTE>",
                      0),
            0u)
      << doc.substr(0, 300);
  EXPECT_NE(doc.find("</NOTA><NOTA><RPS>11</RPS><LOTE>55</LOTE>"), std::string::npos);
  EXPECT_EQ(doc.substr(doc.size() - 15), "</NOTAS></NFSE>");
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.Protocolo.rfind("PROTOCOLO-", 0), 0u) << "[" << e.Protocolo << "]";
  EXPECT_EQ(e.Protocolo.find(' '), std::string::npos);

  nfse.NotasFiscais().Clear();
  ConsultarLote("55");
  TNFSeConsultaLoteRpsResponse& c = nfse.WebService().ConsultaLoteRps;
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
  p = PedidosSmart4().back();
  EXPECT_EQ(p["filhos"]["Operacao"], "3");
  EXPECT_EQ(p["documento"], "<NFSE><IDENTIFICACAO><INSCRICAO>7788</INSCRICAO><LOTE>55</LOTE></IDENTIFICACAO></NFSE>");
  ASSERT_EQ(nfse.NotasFiscais().Count(), 2);
  EXPECT_NE(nfse.NotasFiscais().Items(0).XmlNfse.find("<RPS>10</RPS>"), std::string::npos);
  EXPECT_NE(nfse.NotasFiscais().Items(1).XmlNfse.find("<RPS>11</RPS>"), std::string::npos);

  TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
  r.Lote = "55";
  r.NumRPS = "11";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  EXPECT_EQ(PedidosSmart4().back()["documento"],
            "<NFSE><IDENTIFICACAO><INSCRICAO>7788</INSCRICAO><LOTE>55</LOTE><RPS>11</RPS></IDENTIFICACAO></NFSE>");
  // The note of that number takes it again.
  EXPECT_EQ(nfse.NotasFiscais().Count(), 2);

  Cancelar("55", 11);
  TNFSeCancelaNFSeResponse& k = nfse.WebService().CancelaNFSe;
  ASSERT_TRUE(k.Sucesso) << ErrosDaRespostaNFSe(k);
  p = PedidosSmart4().back();
  EXPECT_EQ(p["filhos"]["Operacao"], "2");
  EXPECT_EQ(p["documento"],
            "<NFSE><IDENTIFICACAO><INSCRICAO>7788</INSCRICAO><LOTE>55</LOTE><RPS>11</RPS></IDENTIFICACAO></NFSE>");
  Cancelar("56", 11);
  EXPECT_EQ(Descricoes(k), std::vector<std::string>{":RPS 11 do lote 56 nao encontrado"});

  // Neither the password nor its digest in a saved file.
  ConferirSegredosMascarados();
  EXPECT_EQ(Salvos().find(digesto), std::string::npos);
}

// What is refused before sending, in its order; a wrong password is the
// system's inconsistency.
TEST_F(ProvedorSmart4, RecusasEAcessoNegado) {
  PrepararRota();
  TWebServices& ws = nfse.WebService();
  nfse.NotasFiscais().Clear();
  Nota("10");
  Emitir("");
  EXPECT_EQ(Descricoes(ws.Emite), std::vector<std::string>{"X111:Número do Lote não informado."});
  ConsultarLote("");
  EXPECT_EQ(Descricoes(ws.ConsultaLoteRps), std::vector<std::string>{"X111:Número do Lote não informado."});
  provedor->ConsultaNFSeporRps();
  EXPECT_EQ(Descricoes(ws.ConsultaNFSeporRps), std::vector<std::string>{"X111:Número do Lote não informado."});
  ws.ConsultaNFSeporRps.Lote = "55";
  provedor->ConsultaNFSeporRps();
  EXPECT_EQ(Descricoes(ws.ConsultaNFSeporRps), std::vector<std::string>{"X108:Número da NFSe não informado."});
  Cancelar("55", 0);
  EXPECT_EQ(Descricoes(ws.CancelaNFSe), std::vector<std::string>{"X102:Número do RPS/DPS não informado."});
  Cancelar("", 3);
  EXPECT_EQ(Descricoes(ws.CancelaNFSe), std::vector<std::string>{"X111:Número do Lote não informado."});
  EXPECT_TRUE(PedidosSmart4().empty());

  nfse.Configuracoes().Geral().Emitente().WSSenha = "outra";
  Emitir("57");
  EXPECT_FALSE(ws.Emite.Sucesso);
  EXPECT_EQ(Descricoes(ws.Emite), std::vector<std::string>{":Usuario ou senha invalidos"});
  EXPECT_EQ(ws.Emite.Protocolo, "");
}

// The answers the system may give.
TEST_F(ProvedorSmart4, Respostas) {
  PrepararEco();
  TWebServices& ws = nfse.WebService();
  nfse.NotasFiscais().Clear();
  Nota("10");
  servidor.DefinirRespostaNFSe(
      200, RespostaSmart4("<NFSE><INCONSISTENCIA><ERRO>Data &amp; \"hora\"</ERRO></INCONSISTENCIA>"
                          "<INCONSISTENCIA><ERRO>Aliquota</ERRO></INCONSISTENCIA></NFSE>"));
  Emitir("55");
  EXPECT_FALSE(ws.Emite.Sucesso);
  EXPECT_EQ(Descricoes(ws.Emite), (std::vector<std::string>{":Data & \"hora\"", ":Aliquota"}));
  EXPECT_EQ(ws.Emite.Protocolo, "");

  // Without Mensagem: the run's connection error.
  servidor.DefinirRespostaNFSe(200, "<?xml version=\"1.0\"?><soap:Envelope "
                                    "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                                    "<ExecuteResponse><Outro>1</Outro></ExecuteResponse></soap:Body></soap:Envelope>");
  Emitir("55");
  ASSERT_EQ(ws.Emite.Erros().Count(), 1);
  EXPECT_EQ(ws.Emite.Erros()[0]->Codigo, "X999");

  const struct {
    const char* nome;
    std::string mensagem;
    std::vector<std::string> erros;
    int notas;
  } casos[] = {
      {"no NFSE", "Lote em processamento", {"X203:Não foi retornado nenhuma NFSe."}, 1},
      {"NFSE without NOTA", "<NFSE><TOTAL>0</TOTAL></NFSE>", {"X203:Não foi retornado nenhuma NFSe."}, 1},
      {"an inconsistency", "<NFSE><INCONSISTENCIA><ERRO>Lote inexistente</ERRO></INCONSISTENCIA></NFSE>",
       {":Lote inexistente", "X203:Não foi retornado nenhuma NFSe."}, 1},
      {"three notes, one already known",
       "<NFSE><NOTA><COD>900</COD><RPS>10</RPS></NOTA><NOTA><COD>901</COD></NOTA><NOTA><COD>902</COD></NOTA></NFSE>",
       {}, 3},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    nfse.NotasFiscais().Clear();
    Nota("10").Numero = "900";
    servidor.DefinirRespostaNFSe(200, RespostaSmart4(c.mensagem));
    ConsultarLote("55");
    EXPECT_EQ(Descricoes(ws.ConsultaLoteRps), c.erros);
    EXPECT_EQ(ws.ConsultaLoteRps.Sucesso, c.erros.empty());
    EXPECT_EQ(nfse.NotasFiscais().Count(), c.notas);
  }
  EXPECT_NE(nfse.NotasFiscais().Items(0).XmlNfse.find("<COD>900</COD>"), std::string::npos);

  // A cancellation answered without inconsistencies is a success; one
  // without Mensagem reads nothing.
  servidor.DefinirRespostaNFSe(200, RespostaSmart4("Nota cancelada"));
  Cancelar("55", 10);
  EXPECT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  servidor.DefinirRespostaNFSe(
      200, RespostaSmart4("<NFSE><INCONSISTENCIA><ERRO>Nota ja cancelada</ERRO></INCONSISTENCIA></NFSE>"));
  Cancelar("55", 10);
  EXPECT_EQ(Descricoes(ws.CancelaNFSe), std::vector<std::string>{":Nota ja cancelada"});
}

}  // namespace
}  // namespace vero::documents::nfse::testes
