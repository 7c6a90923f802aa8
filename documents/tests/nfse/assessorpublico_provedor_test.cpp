// The AssessorPublico provider through the factory: against the stand-in's
// AssessorPublico route (Nfse.Execute under its action, the operation
// number, the user, the password's MD5 digest checked by hashlib and here
// by openssl, the document with its tags escaped; no client certificate)
// for what travels and how the notes come back, and on the echo route for
// the answers the system may give.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/nfse/providers/AssessorPublico/AssessorPublicoProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuEscapar.h"

namespace vero::documents::nfse::testes {
namespace {

std::vector<std::string> Descricoes(TNFSeWebserviceResponse& r) {
  std::vector<std::string> d;
  for (int i = 0; i < r.Erros().Count(); ++i) d.push_back(r.Erros()[i]->Codigo + ":" + r.Erros()[i]->Descricao);
  return d;
}

// The system's answer: AConteudo escaped in "Mensagem".
std::string Resposta(const std::string& AConteudo) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><SOAP-ENV:Envelope "
         "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
         "<Nfse.ExecuteResponse xmlns=\"nfse\"><Mensagem>" +
         vero::foundation::EscaparTextoXml(AConteudo) + "</Mensagem></Nfse.ExecuteResponse></SOAP-ENV:Body>"
                                                         "</SOAP-ENV:Envelope>";
}

class ProvedorAssessorPublico : public TRotaWsdlTeste {
 protected:
  void PrepararEm(const std::string& ACaminho) {
    Preparar({.Provedor = "AssessorPublico",
              .Endereco = "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) + "/nfse/" +
                          ACaminho});
    std::filesystem::remove(servidor.Pasta() / "nfse_assessorpublico.jsonl");
    nfse.Configuracoes().Geral().Emitente().InscMun = "7788";
  }
  std::vector<nlohmann::json> PedidosAssessor() const {
    return vero::testsupport::LerPedidosGravados(servidor.Pasta() / "nfse_assessorpublico.jsonl");
  }
  TNFSe& Nota(const std::string& ARps, vero::rtl::TDateTime AData) {
    TNotaFiscal& nota = nfse.NotasFiscais().New();
    EXPECT_TRUE(nota.LerArqIni(std::string(VERO_TESTDATA_DIR) + "/nfse-layouts/assessorpublico-rps.ini"));
    nota.NFSe().IdentificacaoRps.Numero = ARps;
    nota.NFSe().NumeroLote.clear();
    nota.NFSe().DataEmissao = AData;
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
  void ConsultarNota(const std::string& ALote, const std::string& ANumero) {
    TInfConsultaNFSe& i = nfse.WebService().ConsultaNFSe.InfConsultaNFSe();
    i.tpConsulta = TtpConsulta::tcPorNumero;
    i.NumeroLote = ALote;
    i.NumeroIniNFSe = ANumero;
    provedor->ConsultaNFSe();
  }
  void Cancelar(const std::string& ALote, int ARps, const std::string& AMotivo) {
    TInfCancelamento& i = nfse.WebService().CancelaNFSe.InfCancelamento();
    i.NumeroLote = ALote;
    i.NumeroRps = ARps;
    i.MotCancelamento = AMotivo;
    provedor->CancelaNFSe();
  }
  std::string Md5Openssl(const std::string& ATexto) {
    return caixa.Must("openssl dgst -md5 -r | cut -d' ' -f1 | tr -d '\\n'", ATexto);
  }
  // The text of the element of that path in a document, read by xmllint.
  std::string TextoXmllint(const std::string& AXml, const std::string& ACaminho) {
    std::string t = caixa.Must("xmllint --xpath 'string(" + ACaminho + ")' -", AXml);
    if (!t.empty() && t.back() == '\n') t.pop_back();
    return t;
  }

  vero::testsupport::TToolSandbox caixa{"vero-assessor-md5"};
};

TEST_F(ProvedorAssessorPublico, FabricaEConfiguracao) {
  PrepararEm("assessorpublico");
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderAssessorPublico*>(provedor), nullptr);
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_FALSE(g.UseCertificateHTTP);
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meLoteAssincrono);
  EXPECT_TRUE(g.DetalharServico);
  EXPECT_EQ(g.QuebradeLinha, "\r\n");
  EXPECT_FALSE(g.Autenticacao.RequerCertificado);
  EXPECT_TRUE(g.Autenticacao.RequerLoginSenha);
  const auto& sd = g.ServicosDisponibilizados;
  EXPECT_TRUE(sd.EnviarLoteAssincrono && sd.ConsultarLote && sd.ConsultarNfse && sd.CancelarNfse);
  EXPECT_FALSE(sd.EnviarLoteSincrono || sd.EnviarUnitario || sd.ConsultarRps || sd.SubstituirNfse);
  EXPECT_TRUE(g.Particularidades.PermiteMaisDeUmServico);
  EXPECT_TRUE(provedor->GetConfigMsgDados().ConsultaLoteComNumeroLote);
  EXPECT_EQ(provedor->GetConfigMsgDados().LoteRps.NameSpace, "");
  EXPECT_FALSE(provedor->GetConfigSchemas().Validar);
}

// A batch of two RPS, the first of 5 March 2024 and the second of another
// month and year: the first one's month and year, the real-estate
// registration in place of the municipal one, two NOTA elements, the user
// and openssl's digest of the password, the action; the protocol trimmed.
// The batch query then loads both notes, the query by number one, and the
// cancellation of RPS 11 carries its reason; a quote in it arrives as text.
TEST_F(ProvedorAssessorPublico, EmiteConsultaECancela) {
  PrepararEm("assessorpublico");
  nfse.Configuracoes().Geral().Emitente().CodigoImobiliario = "IMOB-42";
  nfse.NotasFiscais().Clear();
  Nota("10", vero::rtl::EncodeDate(2024, 3, 5) + vero::rtl::EncodeTime(9, 0, 0, 0));
  Nota("11", vero::rtl::EncodeDate(2023, 12, 20));
  Emitir("55");
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  ASSERT_EQ(PedidosAssessor().size(), 1u) << ErrosDaRespostaNFSe(e);
  auto p = PedidosAssessor().back();
  EXPECT_EQ(p["recusa"], "");
  std::string acao = p["soapaction"];
  if (acao.size() > 1 && acao.front() == '"' && acao.back() == '"') acao = acao.substr(1, acao.size() - 2);
  EXPECT_EQ(acao, "nfseaction/ANFSE.Execute");
  EXPECT_EQ(p["declaracoes"]["nfse"], "nfse");
  EXPECT_EQ(p["filhos"]["Operacao"], "1");
  EXPECT_EQ(p["filhos"]["Usuario"], "usuario");
  const std::string digesto = Md5Openssl(kSenhaTeste);
  ASSERT_EQ(digesto.size(), 32u);
  EXPECT_EQ(p["filhos"]["Senha"], digesto);
  const std::string doc = p["documento"];
  EXPECT_EQ(doc, e.XmlEnvio());
  EXPECT_EQ(doc.rfind("<NFSE><IDENTIFICACAO><MESCOMP>03</MESCOMP><ANOCOMP>2024</ANOCOMP><INSCRICAO>IMOB-42</INSCRICAO>"
                      "<VERSAO>1.00</VERSAO></IDENTIFICACAO><NOTAS><NOTA><LOTE>55</LOTE><SEQUENCIA>10</SEQUENCIA>",
                      0),
            0u)
      << doc.substr(0, 300);
  EXPECT_NE(doc.find("</NOTA><NOTA><LOTE>55</LOTE><SEQUENCIA>11</SEQUENCIA>"), std::string::npos);
  EXPECT_EQ(doc.substr(doc.size() - 15), "</NOTAS></NFSE>");
  // On the wire the document is escaped.
  const std::string webxml = p["webxml"];
  EXPECT_EQ(webxml.find('<'), std::string::npos);
  EXPECT_EQ(webxml.rfind("&lt;NFSE&gt;&lt;IDENTIFICACAO&gt;&lt;MESCOMP&gt;03&lt;/MESCOMP&gt;", 0), 0u) << webxml;
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.Protocolo.rfind("PROTOCOLO-", 0), 0u) << "[" << e.Protocolo << "]";
  EXPECT_EQ(e.Protocolo.find(' '), std::string::npos);

  nfse.NotasFiscais().Clear();
  ConsultarLote("55");
  TNFSeConsultaLoteRpsResponse& c = nfse.WebService().ConsultaLoteRps;
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
  p = PedidosAssessor().back();
  EXPECT_EQ(p["filhos"]["Operacao"], "3");
  EXPECT_EQ(p["documento"],
            "<NFSE><IDENTIFICACAO><INSCRICAO>IMOB-42</INSCRICAO><LOTE>55</LOTE></IDENTIFICACAO></NFSE>");
  ASSERT_EQ(nfse.NotasFiscais().Count(), 2);
  const std::string numero = nfse.NotasFiscais().Items(1).NFSe().Numero;
  EXPECT_FALSE(numero.empty());
  EXPECT_NE(nfse.NotasFiscais().Items(0).XmlNfse.find("<SEQUENCIA>10</SEQUENCIA>"), std::string::npos);
  EXPECT_NE(nfse.NotasFiscais().Items(1).XmlNfse.find("<COD>" + numero + "</COD>"), std::string::npos);

  ConsultarNota("55", numero);
  TNFSeConsultaNFSeResponse& n = nfse.WebService().ConsultaNFSe;
  ASSERT_TRUE(n.Sucesso) << ErrosDaRespostaNFSe(n);
  p = PedidosAssessor().back();
  EXPECT_EQ(p["filhos"]["Operacao"], "4");
  EXPECT_EQ(p["documento"], "<NFSE><IDENTIFICACAO><INSCRICAO>IMOB-42</INSCRICAO><LOTE>55</LOTE><SEQUENCIA>" +
                                numero + "</SEQUENCIA></IDENTIFICACAO></NFSE>");
  // The note of that number takes it again.
  EXPECT_EQ(nfse.NotasFiscais().Count(), 2);

  Cancelar("55", 11, "Valor \"errado\"");
  TNFSeCancelaNFSeResponse& k = nfse.WebService().CancelaNFSe;
  ASSERT_TRUE(k.Sucesso) << ErrosDaRespostaNFSe(k);
  p = PedidosAssessor().back();
  EXPECT_EQ(p["filhos"]["Operacao"], "2");
  EXPECT_EQ(k.XmlEnvio(), "<NFSE><IDENTIFICACAO><INSCRICAO>IMOB-42</INSCRICAO><LOTE>55</LOTE>"
                         "<SEQUENCIA>11</SEQUENCIA><OBSERVACAO>Valor &quot;errado&quot;</OBSERVACAO>"
                         "</IDENTIFICACAO></NFSE>");
  EXPECT_EQ(p["motivo"], "Valor \"errado\"");
  Cancelar("56", 11, "Erro");
  EXPECT_EQ(Descricoes(k), std::vector<std::string>{":RPS 11 do lote 56 nao encontrado"});

  // Neither the password nor its digest in a saved file.
  ConferirSegredosMascarados();
  EXPECT_EQ(Salvos().find(digesto), std::string::npos);
}

// A reason with a quote, "&" and "<" goes escaped inside the document
// (xmllint reads it back as text), and the document goes escaped whole:
// the envelope's text, decoded once as a SOAP service reads it, is the
// document as built.
TEST_F(ProvedorAssessorPublico, MotivoEscapadoNoDocumento) {
  PrepararEm("eco-assessorpublico");
  servidor.DefinirRespostaNFSe(200, Resposta("<NFSE><SITUACAO>CANCELADA</SITUACAO></NFSE>"));
  const std::string motivo = "Erro \"de\" & <digitacao>";
  Cancelar("55", 7, motivo);
  TNFSeCancelaNFSeResponse& k = nfse.WebService().CancelaNFSe;
  ASSERT_TRUE(k.Sucesso) << ErrosDaRespostaNFSe(k);
  EXPECT_EQ(TextoXmllint(k.XmlEnvio(), "/NFSE/IDENTIFICACAO/OBSERVACAO"), motivo);
  EXPECT_EQ(TextoXmllint(k.XmlEnvio(), "/NFSE/IDENTIFICACAO/SEQUENCIA"), "7");
  const auto pedidos = servidor.Pedidos();
  ASSERT_FALSE(pedidos.empty());
  const std::string corpo = pedidos.back()["corpo"];
  const size_t inicio = corpo.find("<nfse:Webxml>");
  const size_t fim = corpo.find("</nfse:Webxml>");
  ASSERT_NE(inicio, std::string::npos) << corpo;
  ASSERT_NE(fim, std::string::npos) << corpo;
  std::string webxml = corpo.substr(inicio + 13, fim - inicio - 13);
  EXPECT_EQ(webxml.find('<'), std::string::npos);
  EXPECT_EQ(webxml.find('>'), std::string::npos);
  const std::string lido = TextoLidoPorXmllint(corpo, "Webxml");
  EXPECT_EQ(lido, k.XmlEnvio());
  EXPECT_EQ(TextoXmllint(lido, "/NFSE/IDENTIFICACAO/OBSERVACAO"), motivo);
}

// What is refused before sending, in its order; a wrong password is the
// system's inconsistency.
TEST_F(ProvedorAssessorPublico, RecusasEAcessoNegado) {
  PrepararEm("assessorpublico");
  TWebServices& ws = nfse.WebService();
  nfse.NotasFiscais().Clear();
  Nota("10", vero::rtl::EncodeDate(2024, 3, 5));
  Emitir("");
  EXPECT_EQ(Descricoes(ws.Emite), std::vector<std::string>{"X111:Número do Lote não informado."});
  ConsultarLote("");
  EXPECT_EQ(Descricoes(ws.ConsultaLoteRps), std::vector<std::string>{"X111:Número do Lote não informado."});
  const struct {
    std::string lote, numero, erro;
  } consultas[] = {
      {"", "", "X111:Número do Lote não informado."},
      {"", "5021", "X111:Número do Lote não informado."},
      {"55", "", "X108:Número da NFSe não informado."},
  };
  for (const auto& c : consultas) {
    ConsultarNota(c.lote, c.numero);
    EXPECT_EQ(Descricoes(ws.ConsultaNFSe), std::vector<std::string>{c.erro}) << c.lote << "/" << c.numero;
  }
  const struct {
    std::string lote;
    int rps;
    std::string motivo, erro;
  } cancelamentos[] = {
      {"", 0, "", "X102:Número do RPS/DPS não informado."},
      {"", 3, "", "X111:Número do Lote não informado."},
      {"55", 3, "", "X110:Motivo do Cancelamento não informado."},
  };
  for (const auto& c : cancelamentos) {
    Cancelar(c.lote, c.rps, c.motivo);
    EXPECT_EQ(Descricoes(ws.CancelaNFSe), std::vector<std::string>{c.erro}) << c.lote << "/" << c.rps;
  }
  EXPECT_TRUE(PedidosAssessor().empty());

  // Without the real-estate registration the municipal one identifies.
  nfse.Configuracoes().Geral().Emitente().WSSenha = "outra";
  Emitir("57");
  EXPECT_FALSE(ws.Emite.Sucesso);
  EXPECT_EQ(Descricoes(ws.Emite), std::vector<std::string>{":Usuario ou senha invalidos"});
  EXPECT_EQ(ws.Emite.Protocolo, "");
  ASSERT_EQ(PedidosAssessor().size(), 1u);
  EXPECT_NE(PedidosAssessor()[0]["documento"].get<std::string>().find("<INSCRICAO>7788</INSCRICAO>"),
            std::string::npos);
}

// The answers the system may give.
TEST_F(ProvedorAssessorPublico, Respostas) {
  PrepararEm("eco-assessorpublico");
  TWebServices& ws = nfse.WebService();
  nfse.NotasFiscais().Clear();
  Nota("10", vero::rtl::EncodeDate(2024, 3, 5));
  servidor.DefinirRespostaNFSe(
      200, Resposta("<NFSE><INCONSISTENCIA><ERRO>Data &amp; \"hora\"</ERRO></INCONSISTENCIA>"
                    "<INCONSISTENCIA><ERRO>Aliquota</ERRO></INCONSISTENCIA></NFSE>"));
  Emitir("55");
  EXPECT_FALSE(ws.Emite.Sucesso);
  EXPECT_EQ(Descricoes(ws.Emite), (std::vector<std::string>{":Data & \"hora\"", ":Aliquota"}));
  EXPECT_EQ(ws.Emite.Protocolo, "");

  // Without Mensagem: the run's connection error; empty: X201.
  servidor.DefinirRespostaNFSe(200, "<?xml version=\"1.0\"?><soap:Envelope "
                                    "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                                    "<Nfse.ExecuteResponse><Outro>1</Outro></Nfse.ExecuteResponse></soap:Body>"
                                    "</soap:Envelope>");
  Emitir("55");
  ASSERT_EQ(ws.Emite.Erros().Count(), 1);
  EXPECT_EQ(ws.Emite.Erros()[0]->Codigo, "X999");
  EXPECT_NE(ws.Emite.Erros()[0]->Descricao.find("Erro de Conexão: "), std::string::npos);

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
      {"three notes, one already known, after a declaration",
       "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><NFSE><NOTA><COD>900</COD><SEQUENCIA>10</SEQUENCIA>"
       "<RPS>10</RPS></NOTA><NOTA><COD>901</COD><RPS>11</RPS></NOTA><NOTA><COD>902</COD><RPS>12</RPS></NOTA></NFSE>",
       {}, 3},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    for (int consulta = 0; consulta < 2; ++consulta) {
      nfse.NotasFiscais().Clear();
      Nota("10", vero::rtl::EncodeDate(2024, 3, 5)).Numero = "900";
      servidor.DefinirRespostaNFSe(200, Resposta(c.mensagem));
      TNFSeWebserviceResponse* r = nullptr;
      if (consulta == 0) {
        ConsultarLote("55");
        r = &ws.ConsultaLoteRps;
      } else {
        ConsultarNota("55", "900");
        r = &ws.ConsultaNFSe;
      }
      EXPECT_EQ(Descricoes(*r), c.erros) << consulta;
      EXPECT_EQ(r->Sucesso, c.erros.empty()) << consulta;
      EXPECT_EQ(nfse.NotasFiscais().Count(), c.notas) << consulta;
    }
  }
  EXPECT_NE(nfse.NotasFiscais().Items(0).XmlNfse.find("<COD>900</COD>"), std::string::npos);

  // A cancellation: the inconsistencies of NFSE itself; a text or a
  // reply without NFSE reads nothing.
  const struct {
    std::string corpo;
    std::vector<std::string> erros;
  } cancelamentos[] = {
      {Resposta("Nota cancelada"), {}},
      {Resposta("<NFSE><INCONSISTENCIA><ERRO>Nota ja cancelada</ERRO></INCONSISTENCIA></NFSE>"),
       {":Nota ja cancelada"}},
      // Inconsistencies under a list element are not NFSE's own.
      {Resposta("<NFSE><LISTA><INCONSISTENCIA><ERRO>x</ERRO></INCONSISTENCIA></LISTA></NFSE>"), {}},
      {"<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
       "<NFSE><INCONSISTENCIA><ERRO>Sem Mensagem</ERRO></INCONSISTENCIA></NFSE></soap:Body></soap:Envelope>",
       {}},
  };
  for (const auto& c : cancelamentos) {
    SCOPED_TRACE(c.corpo);
    servidor.DefinirRespostaNFSe(200, c.corpo);
    Cancelar("55", 10, "Erro");
    EXPECT_EQ(Descricoes(ws.CancelaNFSe), c.erros);
    EXPECT_EQ(ws.CancelaNFSe.Sucesso, c.erros.empty());
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
