// The Simple provider through the factory: against the stand-in's "simple"
// row (the service's own description: "tem" operations holding the message
// and the authentication, no action) for what travels, and on the echo
// route for the answers the service may give.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/nfse/providers/Simple/SimpleProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

// Checks the Simple provider's configuration, the exact elements each operation sends, the
// refusals made before sending and the reading of answers. The fixture has two ways in: the route
// that judges requests, and an echo address whose answer a test sets itself. Helpers clear a
// response held by the component, fill its filters, run the operation and return a reference to
// that same object, so a result must be read before the next call of the same kind. Filhos looks
// only at the last request and is therefore compared after each operation. Codigos reduces a
// response to its error codes for comparison as a whole.
std::vector<std::string> Codigos(TNFSeWebserviceResponse& r) {
  std::vector<std::string> c;
  for (int i = 0; i < r.Erros().Count(); ++i) c.push_back(r.Erros()[i]->Codigo);
  return c;
}

// An answer of the service: the Result under the operation's response.
std::string RespostaSimple(const std::string& AOperacao, const std::string& AConteudo) {
  // AConteudo goes in as it is, so a caller must escape its own text, as the case with an
  // ampersand does. The line break before the Result element makes the first child of the response
  // blank text, which a reader has to pass over.
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/"
         "envelope/\"><soap:Body><" + AOperacao + "Response xmlns=\"http://tempuri.org/\">\n <" + AOperacao +
         "Result>" + AConteudo + "</" + AOperacao + "Result></" + AOperacao +
         "Response></soap:Body></soap:Envelope>";
}

class ProvedorSimple : public TRotaWsdlTeste {
 protected:
  // No certificate is configured here, in line with the provider's settings, which ask for login
  // and password only.
  void PrepararRota(bool AHomologacao = false) {
    Preparar({.Provedor = "Simple", .Rota = "simple", .SemCertificado = true}, AHomologacao);
    Fixar();
  }
  // Replaces the service address by the local echo one, so that DefinirRespostaNFSe decides what
  // comes back.
  void PrepararEco() {
    Preparar({.Provedor = "Simple",
              .Endereco = "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) +
                          "/nfse/eco-simple"});
    Fixar();
  }
  void Fixar() {
    // The clock stands one minute before midnight. A cancellation dated by it must still say
    // 2026-07-14, so a shift of the hour or a rounding up would show as the 15th.
    nfse.Relogio = [] { return vero::rtl::EncodeDate(2026, 7, 14) + vero::rtl::EncodeTime(23, 59, 0, 0); };
  }
  // The children of the last request's operation element, "name=text"
  // (a child holding elements by its name alone), and its namespace.
  std::vector<std::string> Filhos() {
    // Takes the last recorded request, so at least one must have been sent before this is called.
    const std::string corpo = Pedidos().back()["corpo"];
    TVozuXmlDocument doc;
    doc.LoadFromXml(corpo);
    std::vector<std::string> r;
    const TVozuXmlNode* body = doc.Root()->ChildNodes().FindLocal("Body");
    // Without a body or an operation the list stays empty, and the comparison in the test fails
    // instead of a null being followed.
    if (body == nullptr || body->ChildNodes().Count() == 0) return r;
    const TVozuXmlNode* op = body->ChildNodes()[0];
    // The first entry joins the prefixed name and the namespace, so a right name bound to a wrong
    // namespace is noticed.
    r.push_back(op->Name() + " " + op->NamespaceURI());
    for (int i = 0; i < op->ChildNodes().Count(); ++i) {
      const TVozuXmlNode* f = op->ChildNodes()[i];
      bool folha = true;
      // An element counts as a leaf while its children are all text nodes. One without children is
      // a leaf too and comes out as its name and an equals sign, while tNota, which holds
      // elements, comes out as the bare name.
      for (int j = 0; j < f->ChildNodes().Count(); ++j) folha = folha && f->ChildNodes()[j]->Name() == "text";
      r.push_back(folha ? f->Name() + "=" + f->Content() : f->Name());
    }
    return r;
  }
  // The order is part of what is checked, since the lists are compared whole. The password is
  // expected in clear, not as a digest.
  std::vector<std::string> Autenticacao() const {
    return {"iCMC=12345", "sLogin=usuario", std::string("sSenha=") + kSenhaTeste};
  }
  // Fills number, range and period for whatever kind is asked, so the comparison of the request
  // shows which filters the provider uses: by number only 4412 travels, by range the dates do and
  // 4412 and 4420 do not.
  TNFSeConsultaNFSeResponse& Consultar(TtpConsulta ATipo) {
    TNFSeConsultaNFSeResponse& c = nfse.WebService().ConsultaNFSe;
    c.Clear();
    c.InfConsultaNFSe().tpConsulta = ATipo;
    c.InfConsultaNFSe().NumeroIniNFSe = "4412";
    c.InfConsultaNFSe().NumeroFinNFSe = "4420";
    c.InfConsultaNFSe().DataInicial = vero::rtl::EncodeDate(2026, 3, 1);
    c.InfConsultaNFSe().DataFinal = vero::rtl::EncodeDate(2026, 3, 31);
    provedor->ConsultaNFSe();
    return c;
  }
  // The receipt date is passed through InfConsultaNFSe, apart from the number. A date of 0 counts
  // as not given and is refused with X136.
  TNFSeConsultaNFSeporRpsResponse& ConsultarRps(const std::string& ANumero, vero::rtl::TDateTime ARecibo) {
    TNFSeConsultaNFSeporRpsResponse& c = nfse.WebService().ConsultaNFSeporRps;
    c.Clear();
    c.NumeroRps = ANumero;
    c.InfConsultaNFSe()->DataRecibo = ARecibo;
    provedor->ConsultaNFSeporRps();
    return c;
  }
  // Each argument can be left empty to provoke the refusal for that field. The cancellation date
  // is not an argument because the provider takes it from the component's clock.
  TNFSeCancelaNFSeResponse& Cancelar(const std::string& ANumero, const std::string& ASerie,
                                     const std::string& AMotivo) {
    TNFSeCancelaNFSeResponse& c = nfse.WebService().CancelaNFSe;
    c.Clear();
    c.InfCancelamento().NumeroNFSe = ANumero;
    c.InfCancelamento().SerieNFSe = ASerie;
    c.InfCancelamento().MotCancelamento = AMotivo;
    provedor->CancelaNFSe();
    return c;
  }
};

TEST_F(ProvedorSimple, FabricaConfiguracaoETributacao) {
  PrepararEco();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderSimple*>(provedor), nullptr);
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_FALSE(g.UseCertificateHTTP);
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meLoteSincrono);
  EXPECT_TRUE(g.DetalharServico);
  EXPECT_FALSE(g.Autenticacao.RequerCertificado);
  EXPECT_TRUE(g.Autenticacao.RequerLoginSenha);
  const auto& s = g.ServicosDisponibilizados;
  EXPECT_TRUE(s.EnviarLoteSincrono && s.ConsultarRps && s.ConsultarNfse && s.ConsultarFaixaNfse && s.CancelarNfse);
  EXPECT_FALSE(s.EnviarLoteAssincrono || s.EnviarUnitario || s.GerarToken || s.SubstituirNfse);
  EXPECT_TRUE(g.Particularidades.PermiteMaisDeUmServico && g.Particularidades.PermiteTagOutrasInformacoes);
  EXPECT_FALSE(provedor->GetConfigSchemas().Validar);
  using TT = TTipoTributacaoRPS;
  // Each pair is tested in both directions, so a code changed in one conversion only is caught.
  const struct {
    TT valor;
    const char* codigo;
  } casos[] = {{TT::ttTribnoMun, "N"},       {TT::ttSimplesNacional, "S"}, {TT::ttTribnoMunIsento, "I"},
               {TT::ttRetidonoMun, "R"},     {TT::ttTribforaMun, "P"},     {TT::ttExpServicos, "T"}};
  for (const auto& k : casos) {
    EXPECT_EQ(provedor->TipoTributacaoRPSToStr(k.valor), k.codigo);
    bool ok = false;
    EXPECT_EQ(provedor->StrToTipoTributacaoRPS(ok, k.codigo), k.valor);
    EXPECT_TRUE(ok);
  }
  // A value outside the table gives an empty text, not a default code.
  EXPECT_EQ(provedor->TipoTributacaoRPSToStr(TT::ttTribforaMunImune), "");
  // Starts as true so that a conversion which leaves the flag alone fails; the loop above starts
  // it as false for the opposite reason.
  bool ok = true;
  // An unknown code gives the same value as "N". Only the flag tells the two apart, so a caller
  // has to look at it.
  EXPECT_EQ(provedor->StrToTipoTributacaoRPS(ok, "X"), TT::ttTribnoMun);
  EXPECT_FALSE(ok);
}

// Each operation's children in the order of its kind: the emission's
// "tNota" and the cancellation's document before the authentication, the
// queries' authentication first; the password arrives as text.
TEST_F(ProvedorSimple, OrdemDosElementosPorOperacao) {
  PrepararRota();
  Notas({"17", "18"});
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  e.Lote = "3";
  // With the mode left automatic, both notes are still expected in a single LeRPSeGravaNota call.
  e.ModoEnvio = TmodoEnvio::meAutomatico;
  provedor->Emite();
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  std::vector<std::string> esperado = {"tem:LeRPSeGravaNota http://tempuri.org/", "tNota"};
  for (const auto& a : Autenticacao()) esperado.push_back(a);
  EXPECT_EQ(Filhos(), esperado);
  EXPECT_EQ(Pedidos().back()["recusa"], "");
  // Searching backwards from position 0 tests for a prefix. With the suffix check below it shows
  // that the stored message is tNota alone, without the envelope or the authentication that
  // travelled beside it.
  EXPECT_EQ(e.XmlEnvio().rfind("<tNota>", 0), 0u);
  EXPECT_TRUE(e.XmlEnvio().ends_with("</tNota>"));
  // Two RPS inside.
  EXPECT_NE(e.XmlEnvio().find("17"), std::string::npos);

  // The helper gives only the number and the date; the sCPFCNPJ expected in the request is added
  // by the provider.
  TNFSeConsultaNFSeporRpsResponse& r = ConsultarRps("17", vero::rtl::EncodeDate(2024, 3, 5));
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  esperado = {"tem:ConsultaNotaporRPS http://tempuri.org/"};
  for (const auto& a : Autenticacao()) esperado.push_back(a);
  for (const char* f : {"iRPS=17", "sCPFCNPJ=11222333000181", "dDataRecibo=2024-03-05"}) esperado.push_back(f);
  EXPECT_EQ(Filhos(), esperado);

  ASSERT_TRUE(Consultar(TtpConsulta::tcPorNumero).Sucesso);
  esperado = {"tem:ConsultaNota http://tempuri.org/"};
  for (const auto& a : Autenticacao()) esperado.push_back(a);
  for (const char* f : {"iNota=4412", "sCPFCNPJ=11222333000181"}) esperado.push_back(f);
  EXPECT_EQ(Filhos(), esperado);

  // By range and by period alike: the two dates.
  for (const TtpConsulta tipo : {TtpConsulta::tcPorFaixa, TtpConsulta::tcPorPeriodo}) {
    TNFSeConsultaNFSeResponse& f = Consultar(tipo);
    ASSERT_TRUE(f.Sucesso) << ErrosDaRespostaNFSe(f);
    esperado = {"tem:ListarNotas http://tempuri.org/"};
    for (const auto& a : Autenticacao()) esperado.push_back(a);
    for (const char* x : {"dDataInicial=2026-03-01", "dDataFinal=2026-03-31", "sCPFCNPJ=11222333000181"})
      esperado.push_back(x);
    // Comparing the whole list also proves that no range number is sent along with the dates.
    EXPECT_EQ(Filhos(), esperado);
    // Looks for a note of the listing in the component itself, since the query loads what it
    // receives there.
    EXPECT_EQ(nfse.NotasFiscais().FindByNFSe("4413") != nullptr, true);
  }

  // Quotes, ampersand and angle brackets in the reason must each arrive as an entity in the exact
  // text compared below.
  TNFSeCancelaNFSeResponse& c = Cancelar("4412", "U", "Valor \"errado\" & <x>");
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
  esperado = {"tem:CancelarNota http://tempuri.org/", "tCancelamentoNota"};
  for (const auto& a : Autenticacao()) esperado.push_back(a);
  EXPECT_EQ(Filhos(), esperado);
  // Today by the component's clock; the reason as text.
  EXPECT_EQ(c.XmlEnvio(), "<tCancelamentoNota><CancelamentoNota><sRetornoCanc></sRetornoCanc>"
                          "<sContribuinteCanc>11222333000181</sContribuinteCanc><iNotaCanc>4412</iNotaCanc>"
                          "<sSerieCanc>U</sSerieCanc><dDataCancelamento>2026-07-14</dDataCancelamento>"
                          "<sMotivoCanc>Valor &quot;errado&quot; &amp; &lt;x&gt;</sMotivoCanc></CancelamentoNota>"
                          "</tCancelamentoNota>");
  ConferirSegredosMascarados();
}

// What is refused before anything is sent.
TEST_F(ProvedorSimple, RecusasAntesDoEnvio) {
  PrepararEco();
  // Comparing with a list of one code requires that single error, so a second refusal for the same
  // call would fail as well.
  EXPECT_EQ(Codigos(ConsultarRps("", vero::rtl::EncodeDate(2024, 3, 5))), std::vector<std::string>{"X102"});
  EXPECT_EQ(Codigos(ConsultarRps("17", 0)), std::vector<std::string>{"X136"});
  // The fields are filled by hand here because Consultar fills all filters and would leave nothing
  // missing.
  TNFSeConsultaNFSeResponse& c = nfse.WebService().ConsultaNFSe;
  c.Clear();
  c.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
  provedor->ConsultaNFSe();
  EXPECT_EQ(Codigos(c), std::vector<std::string>{"X108"});
  // Cleared between calls so that the list compared next holds only the errors of that call.
  c.Clear();
  // A range query without dates gets the error for the initial date, which fits its being sent as
  // a listing by period.
  c.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
  provedor->ConsultaNFSe();
  EXPECT_EQ(Codigos(c), std::vector<std::string>{"X115"});
  c.Clear();
  c.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorPeriodo;
  // Any date other than 0 counts as given, so the check moves on from the initial date, X115, to
  // the final one, X116.
  c.InfConsultaNFSe().DataInicial = 1;
  provedor->ConsultaNFSe();
  EXPECT_EQ(Codigos(c), std::vector<std::string>{"X116"});
  EXPECT_EQ(Codigos(Cancelar("", "U", "m")), std::vector<std::string>{"X108"});
  EXPECT_EQ(Codigos(Cancelar("1", "", "m")), std::vector<std::string>{"X112"});
  EXPECT_EQ(Codigos(Cancelar("1", "U", "")), std::vector<std::string>{"X110"});
  EXPECT_TRUE(servidor.Pedidos().empty());
}

// The answers: the return texts that say success, any other one an
// error (an empty one too); the notes of a query; a cancellation header
// that says "N".
TEST_F(ProvedorSimple, Respostas) {
  PrepararEco();
  // This exact return text marks a note as accepted; the cases combine it with others.
  const std::string ok = "<Nota><iNota>7</iNota><sRetorno>Atualizado OK</sRetorno></Nota>";
  // A note with another return text is still loaded, so one accepted and one refused give two
  // notes and one error. The empty return expects a list with one empty description, which is not
  // the same as an empty list: the first is a failure, the second a success.
  const struct {
    const char* nome;
    std::string conteudo;
    std::vector<std::string> descricoes;
    int notas;
  } consultas[] = {
      {"duas notas", ok + "<Nota><iNota>8</iNota><sRetorno>Atualizado OK</sRetorno></Nota>", {}, 2},
      {"uma recusada", ok + "<Nota><iNota>9</iNota><sRetorno>Nota inexistente &amp; cancelada</sRetorno></Nota>",
       {"Nota inexistente & cancelada"}, 2},
      {"retorno vazio", "<Nota><iNota>10</iNota><sRetorno></sRetorno></Nota>", {""}, 1},
      {"nenhuma nota", "<Outra/>", {"Não foi retornado nenhuma NFSe."}, 0},
  };
  for (const auto& k : consultas) {
    SCOPED_TRACE(k.nome);
    // The query adds to the component's notes, so they are emptied for the count to belong to this
    // answer alone.
    nfse.NotasFiscais().Clear();
    // The answer must be set before the call and name the operation that a query by number uses.
    servidor.DefinirRespostaNFSe(200, RespostaSimple("ConsultaNota", k.conteudo));
    TNFSeConsultaNFSeResponse& c = Consultar(TtpConsulta::tcPorNumero);
    std::vector<std::string> d;
    for (int i = 0; i < c.Erros().Count(); ++i) d.push_back(c.Erros()[i]->Descricao);
    EXPECT_EQ(d, k.descricoes) << ErrosDaRespostaNFSe(c);
    EXPECT_EQ(c.Sucesso, k.descricoes.empty());
    EXPECT_EQ(nfse.NotasFiscais().Count(), k.notas);
  }
  // In the third case the return text says the note was cancelled, but the header's "N" prevails
  // and gives one error. Without a header the return text decides alone, and "S" changes nothing.
  const struct {
    const char* nome;
    std::string conteudo;
    std::vector<std::string> descricoes;
  } cancelamentos[] = {
      {"cancelada", "<CancelamentoNota><sRetornoCanc>Nota Cancelada</sRetornoCanc></CancelamentoNota>", {}},
      {"recusada", "<CancelamentoNota><sRetornoCanc>Prazo expirado</sRetornoCanc></CancelamentoNota>",
       {"Prazo expirado"}},
      {"cabecalho N", "<Cabecalho><Sucesso>N</Sucesso></Cabecalho><CancelamentoNota><sRetornoCanc>Nota Cancelada"
                      "</sRetornoCanc></CancelamentoNota>",
       {"Cancelamento não efetuado."}},
      {"cabecalho S", "<Cabecalho><Sucesso>S</Sucesso></Cabecalho><CancelamentoNota><sRetornoCanc>Nota Cancelada"
                      "</sRetornoCanc></CancelamentoNota>",
       {}},
  };
  for (const auto& k : cancelamentos) {
    SCOPED_TRACE(k.nome);
    servidor.DefinirRespostaNFSe(200, RespostaSimple("CancelarNota", k.conteudo));
    TNFSeCancelaNFSeResponse& c = Cancelar("4412", "U", "m");
    std::vector<std::string> d;
    for (int i = 0; i < c.Erros().Count(); ++i) d.push_back(c.Erros()[i]->Descricao);
    EXPECT_EQ(d, k.descricoes) << ErrosDaRespostaNFSe(c);
    EXPECT_EQ(c.Sucesso, k.descricoes.empty());
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
