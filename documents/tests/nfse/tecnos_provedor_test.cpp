// The Tecnos provider through the factory against the stand-in's Tecnos
// rows (the emissions by the stand-in's description of them, the queries
// and the cancellation by Dois Irmaos's; the ABRASF 2.01 schema over what
// it can read, xmlsec1 over the signed parts), and its Id texts, company
// name, code tables and answer readers on their own.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/providers/Tecnos/TecnosProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

// Tests Tecnos 2.01 at two levels. ProvedorTecnos sends whole operations through the configured
// provider and reads the requests that arrive at the routes, after its Preparar has given each
// service an address. TecnosAberto makes the reply readers callable, so that hand-written answers
// can be put straight into a response object and processed without a request. Small builders, Msg
// and Comp, make the pieces of those answers. The free function that inserts the company name is
// tested with plain strings.
class TecnosAberto : public TVozuNFSeProviderTecnos201 {
 public:
  using TVozuNFSeProviderTecnos201::ProcessarMensagemErros;
  using TVozuNFSeProviderTecnos201::TratarRetornoEmitir;
  using TVozuNFSeProviderTecnos201::TVozuNFSeProviderTecnos201;
};

// Adds to the base fixture one address per Tecnos service, a company name that needs cleaning, and
// short ways to a second provider and to the last message sent.
class ProvedorTecnos : public TRotaWsdlTeste {
 protected:
  // Schema validation is off unless a test asks for it. The tests that depend on the configured
  // schemas pass true.
  void Preparar(bool AValidar = false) {
    std::string linhas;
    // Each pair becomes one line of the city's settings, such as "ProConsultarLote=" and the
    // address of "wsdl/tecnos_lote". The first pair names std::pair so that the type of the list
    // can be deduced, and the bare braces after it rely on that.
    for (const auto& [chave, rota] : {std::pair{"ConsultarLote", "tecnos_lote"},
                                      {"ConsultarNFSePorFaixa", "tecnos_faixa"},
                                      {"ConsultarNFSeRps", "tecnos_rps"},
                                      {"CancelarNFSe", "tecnos_cancelamento"}})
      linhas += std::string("Pro") + chave + "=" + servidor.URLNFSe(std::string("wsdl/") + rota) + "\n";
    // The emissions use the main route, tecnos_envio. The lines built above give the queries and
    // the cancellation their own routes, so they have to be ready before this call.
    TRotaWsdlTeste::Preparar(
        {.Provedor = "Tecnos", .Versao = "2.01", .Rota = "tecnos_envio", .LinhasCidade = linhas});
    // No Tecnos schema is here: the route judges what the ABRASF one reads.
    provedor->GetConfigSchemas().Validar = AValidar;
    // The accent and the ampersand matter: later checks expect "Servicos &amp; Cia" in the
    // queries.
    nfse.Configuracoes().Geral().Emitente().RazSocial = "Serviços & Cia";
  }
  // Builds another provider over the same component, separate from provedor and owned by the
  // caller. Both work on nfse, so the notes a test loads can be reached by the readers called
  // here.
  std::unique_ptr<TecnosAberto> Aberto() { return TVozuNFSeXProvider::Criar<TecnosAberto>(&nfse); }
  // The message part ("remessa") of the route's last request.
  std::string Remessa() {
    // At least one request must have been made, because back() needs an entry. A request without
    // parts gives an empty text, so the search in the test fails and nothing is read out of range.
    const auto p = Pedidos().back();
    return p["partes"].empty() ? std::string() : std::string(p["partes"][0]["xml"]);
  }
};

TEST_F(ProvedorTecnos, VersaoServicosEEsquemas) {
  // True is passed because the check of Validar further down expects validation on, and the
  // fixture would otherwise switch it off.
  Preparar(true);
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderTecnos201*>(provedor), nullptr);
  const TConfigGeral& g = provedor->GetConfigGeral();
  // This is also the mode an automatic emission ends up with, as LoteConsultasECancelamento shows.
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meLoteSincrono);
  EXPECT_TRUE(g.CancelamentoComMotivo);
  EXPECT_TRUE(g.FaixaComNumeroFinal);
  EXPECT_FALSE(g.ServicosDisponibilizados.EnviarUnitario);
  EXPECT_FALSE(g.ServicosDisponibilizados.SubstituirNfse);
  EXPECT_TRUE(g.ServicosDisponibilizados.EnviarLoteSincrono);
  EXPECT_TRUE(g.Particularidades.PermiteTagOutrasInformacoes);
  // The data version is "20.01", while the provider is chosen by the layout version "2.01". The
  // two must not be mixed up.
  EXPECT_EQ(provedor->GetConfigWebServices().VersaoDados, "20.01");
  EXPECT_EQ(provedor->GetConfigWebServices().VersaoAtributo, "20.01");
  const TConfigMsgDados& md = provedor->GetConfigMsgDados();
  // These two names give the nesting looked for in the sent batch: tcDeclaracaoPrestacaoServico
  // with InfDeclaracaoPrestacaoServico directly inside it.
  EXPECT_EQ(md.XmlRps.ElementoDoc, "tcDeclaracaoPrestacaoServico");
  EXPECT_EQ(md.LoteRps.ElementoInf, "InfDeclaracaoPrestacaoServico");
  EXPECT_NE(md.Cabecalho.find("xmlns=\"http://www.nfse-tecnos.com.br\""), std::string::npos) << md.Cabecalho;
  const TConfigAssinar& a = provedor->GetConfigAssinar();
  EXPECT_TRUE(a.Rps && a.CancelarNFSe && a.RpsGerarNFSe);
  EXPECT_FALSE(a.LoteRps || a.ConsultarLote || a.ConsultarNFSeRps);
  const TConfigSchemas& s = provedor->GetConfigSchemas();
  EXPECT_TRUE(s.Validar);
  // The rows hold references into the provider's configuration, not copies, so the provider has to
  // outlive the table.
  const struct {
    const std::string& valor;
    const char* esperado;
  } esquemas[] = {
      {s.ConsultarLote, "ConsultarLoteRpsEnvio.xsd"},
      {s.ConsultarNFSeRps, "ConsultarNfseRpsEnvio.xsd"},
      {s.ConsultarNFSePorFaixa, "ConsultarNfseFaixaEnvio.xsd"},
      {s.ConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestadoEnvio.xsd"},
      {s.CancelarNFSe, "CancelarNfseEnvio.xsd"},
      {s.GerarNFSe, "GeracaoNFSe.xsd"},
      {s.RecepcionarSincrono, "EnviarLoteRpsSincronoEnvio.xsd"},
      {s.SubstituirNFSe, "SubstituicaoNFSe.xsd"},
      {s.Recepcionar, "***"},
      {s.ConsultarNFSeServicoTomado, "***"},
      {s.ConsultarSituacao, "***"},
  };
  // Three services have "***" in place of a schema file. With validation on,
  // NaoOferecidosNaoVaoAoServico finds the asynchronous batch and the services-taken query stopped
  // with X001.
  for (const auto& e : esquemas) EXPECT_EQ(e.valor, e.esperado);
}

TEST_F(ProvedorTecnos, IdsDoLoteEDoCancelamento) {
  Preparar();
  auto* t = dynamic_cast<TVozuNFSeProviderTecnos201*>(provedor);
  ASSERT_NE(t, nullptr);
  // The year comes from the provider's own clock, the one the expected Id should agree with, and
  // not from a fixed text that would go stale.
  const std::string ano = vero::rtl::FormatDateTime("yyyy", t->Agora());
  // The Id is "1", the year, the 14 digits of the CNPJ and the batch number filled with zeros to
  // 16 digits, so 12 becomes 0000000000000012. The blank in front is part of the result and lets
  // it follow an element name.
  EXPECT_EQ(t->DefinirIDLote("12"), " Id=\"1" + ano + "11222333000181" + "0000000000000012\"");
  // Here the note number is filled to nine digits after the CNPJ: 345 gives 000000345. The
  // registration 12345 leaves no trace in the Id.
  EXPECT_EQ(t->DefinirIDCancelamento("11222333000181", "12345", "345"), " Id=\"11222333000181000000345\"");
  // Digits only from the caller's numbers.
  EXPECT_EQ(t->DefinirIDCancelamento("11222333000181", "", "3\"4<5"), " Id=\"11222333000181000000345\"");
}

TEST(RazaoSocialTecnos, AntesDaInscricaoMunicipalOuNaFrente) {
  // The name goes before the first InscricaoMunicipal and only there, even when a second one
  // follows. With none in the message it goes in front of the root element. Accents are dropped
  // and markup is escaped, so "Ação" becomes "Acao" and "<x>" becomes "&lt;x&gt;".
  const struct {
    const char* nome;
    std::string mensagem, razao, esperado;
  } casos[] = {
      {"inside Prestador", "<C><Prestador><CpfCnpj/><InscricaoMunicipal>1</InscricaoMunicipal></Prestador></C>",
       "Serviços & Cia", "<C><Prestador><CpfCnpj/><RazaoSocial>Servicos &amp; Cia</RazaoSocial>"
                         "<InscricaoMunicipal>1</InscricaoMunicipal></Prestador></C>"},
      {"the first of two",
       "<C><InscricaoMunicipal>1</InscricaoMunicipal><InscricaoMunicipal>2</InscricaoMunicipal></C>",
       "Ação", "<C><RazaoSocial>Acao</RazaoSocial><InscricaoMunicipal>1</InscricaoMunicipal>"
               "<InscricaoMunicipal>2</InscricaoMunicipal></C>"},
      {"no registration", "<C><CpfCnpj/></C>", "<x>", "<RazaoSocial>&lt;x&gt;</RazaoSocial><C><CpfCnpj/></C>"},
  };
  for (const auto& c : casos) EXPECT_EQ(InserirRazaoSocialTecnos(c.mensagem, c.razao), c.esperado) << c.nome;
}

TEST_F(ProvedorTecnos, CodigosProprios) {
  Preparar();
  using R = TnfseRegimeEspecialTributacao;
  // The last row is a value without a Tecnos code: both the code and the description come back
  // empty, not as some default.
  const struct {
    R valor;
    const char *codigo, *descricao;
  } regimes[] = {
      {R::retNenhum, "0", "0 - Nenhum"},
      {R::retCooperativa, "4", "4 - Cooperativa"},
      {R::retMicroempresarioEmpresaPP, "6", "6 - Microempresário e Empresa de Pequeno Porte (ME EPP)"},
      {R::retSimplesNacional, "", ""},
  };
  for (const auto& r : regimes) {
    SCOPED_TRACE(r.codigo);
    EXPECT_EQ(provedor->RegimeEspecialTributacaoToStr(r.valor), r.codigo);
    EXPECT_EQ(provedor->RegimeEspecialTributacaoDescricao(r.valor), r.descricao);
  }
  bool ok = false;
  EXPECT_EQ(provedor->StrToRegimeEspecialTributacao(ok, "5"), R::retMicroempresarioIndividual);
  EXPECT_TRUE(ok);
  // ok is still true from the reading of "5", so a false here shows that the call itself reports
  // the unknown code.
  provedor->StrToRegimeEspecialTributacao(ok, "7");
  EXPECT_FALSE(ok);

  using RR = TnfseResponsavelRetencao;
  // In this table "none" is "1", whereas the tax regimes above start at "0". The provider's side,
  // rtPrestador, has no code and gives empty texts.
  const struct {
    RR valor;
    const char *codigo, *descricao;
  } responsaveis[] = {
      {RR::rtNenhum, "1", "1 - Nenhum"},
      {RR::rtTomador, "2", "2 - Tomador"},
      {RR::rtIntermediario, "3", "3 - Intermediário"},
      {RR::rtPrestador, "", ""},
  };
  for (const auto& r : responsaveis) {
    SCOPED_TRACE(r.codigo);
    EXPECT_EQ(provedor->ResponsavelRetencaoToStr(r.valor), r.codigo);
    EXPECT_EQ(provedor->ResponsavelRetencaoDescricao(r.valor), r.descricao);
  }
  EXPECT_EQ(provedor->StrToResponsavelRetencao(ok, "1"), RR::rtNenhum);
  EXPECT_TRUE(ok);
  // "4" is the first code past the end of the table, and again ok must turn from true to false.
  provedor->StrToResponsavelRetencao(ok, "4");
  EXPECT_FALSE(ok);
}

// Starts with a blank so that it can be joined directly to an element name.
const std::string kNs = " xmlns=\"http://www.abrasf.org.br/nfse.xsd\"";
// Code and text go in as they are, so a caller must pass text that is already valid in XML. The
// correction is a fixed "C", which the test below looks for.
std::string Msg(const std::string& codigo, const std::string& texto) {
  return "<MensagemRetorno><Codigo>" + codigo + "</Codigo><Mensagem>" + texto +
         "</Mensagem><Correcao>C</Correcao></MensagemRetorno>";
}

TEST_F(ProvedorTecnos, MensagensDaResposta) {
  Preparar();
  auto t = Aberto();
  // The cases fix an order of places: the named list first, then the batch list, then a message
  // without a list. Within them A0000 goes to the alerts and other codes to the errors, while an
  // entry with no text is dropped. In the alert list the code does not decide, so E40 stays an
  // alert.
  const struct {
    const char* nome;
    std::string xml;
    const char* erros;    // codes in order
    const char* alertas;  // codes in order
  } casos[] = {
      {"A0000 is an alert, another code an error",
       "<R><ListaMensagemRetorno>" + Msg("A0000", "ok") + Msg("E10", "falhou") + "</ListaMensagemRetorno></R>", "E10",
       "A0000"},
      {"an empty text is no message, whatever its code",
       "<R><ListaMensagemRetorno>" + Msg("E10", "") + Msg("A0000", "") + "</ListaMensagemRetorno></R>", "", ""},
      {"the batch list when the named one is absent",
       "<R><ListaMensagemRetornoLote>" + Msg("E20", "lote") + "</ListaMensagemRetornoLote></R>", "E20", ""},
      {"a bare message", "<R>" + Msg("E30", "so") + "</R>", "E30", ""},
      {"the named list wins over the batch one",
       "<R><ListaMensagemRetorno>" + Msg("E1", "a") + "</ListaMensagemRetorno><ListaMensagemRetornoLote>" +
           Msg("E2", "b") + "</ListaMensagemRetornoLote></R>",
       "E1", ""},
      {"the alert list, whatever the codes",
       "<R><ListaMensagemAlertaRetorno>" + Msg("E40", "aviso") + Msg("E41", "") + "</ListaMensagemAlertaRetorno></R>",
       "", "E40"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TVozuXmlDocument doc;
    doc.LoadFromXml(c.xml);
    // A fresh response for each case keeps the messages of one answer from being counted in the
    // next.
    TNFSeEmiteResponse r;
    t->ProcessarMensagemErros(doc.Root(), r);
    std::string erros, alertas;
    // Joins the codes with single blanks, so one comparison checks their number and their order
    // together.
    for (int i = 0; i < r.Erros().Count(); ++i) erros += (i ? " " : "") + r.Erros()[i]->Codigo;
    for (int i = 0; i < r.Alertas().Count(); ++i) alertas += (i ? " " : "") + r.Alertas()[i]->Codigo;
    EXPECT_EQ(erros, c.erros);
    EXPECT_EQ(alertas, c.alertas);
    // Some cases expect no error at all, and the first entry may be read only when there is one.
    if (r.Erros().Count() > 0) {
      EXPECT_EQ(r.Erros()[0]->Correcao, "C");
    }
  }
}

// Builds one note of an answer. An empty rps leaves the whole Rps group out, and comTc set to
// false leaves out the tcCompNfse wrapper. The verification code follows the number, so note 345
// carries "V345".
std::string Comp(const std::string& numero, const std::string& rps, bool comTc = true) {
  const std::string idRps = rps.empty() ? std::string()
                                        : "<Rps><IdentificacaoRps><Numero>" + rps +
                                              "</Numero><Serie>A1</Serie></IdentificacaoRps></Rps>";
  const std::string nfse = "<Nfse><InfNfse><Numero>" + numero + "</Numero><CodigoVerificacao>V" + numero +
                           "</CodigoVerificacao><DataEmissao>2026-12-01T10:21:00</DataEmissao>"
                           "<DeclaracaoPrestacaoServico><InfDeclaracaoPrestacaoServico>" +
                           idRps + "</InfDeclaracaoPrestacaoServico></DeclaracaoPrestacaoServico></InfNfse></Nfse>";
  return "<CompNfse>" + (comTc ? "<tcCompNfse>" + nfse + "</tcCompNfse>" : nfse) + "</CompNfse>";
}

TEST_F(ProvedorTecnos, RespostaDaEmissao) {
  Preparar();
  auto t = Aberto();
  // Leaves the root element open, with the receipt already inside. The cases add their list, if
  // they have one, and close the root with fim.
  const std::string raiz = "<EnviarLoteRpsSincronoComDadosResposta" + kNs + "><Protocolo>P1</Protocolo>";
  const std::string fim = "</EnviarLoteRpsSincronoComDadosResposta>";
  // Errors, summaries and success are judged apart. An answer can give a summary and still fail: a
  // message in the list yields E1 next to 345/701, and a note without its wrapper yields 345/701
  // with no error code but no success either.
  const struct {
    const char* nome;
    std::string xml;
    const char* erro;      // the first error's code
    const char* resumos;   // note/RPS of each summary
    bool sucesso;
  } casos[] = {
      {"two notes in order", raiz + "<ListaNfse>" + Comp("345", "701") + Comp("346", "702") + "</ListaNfse>" + fim, "",
       "345/701 346/702", true},
      {"a note without tcCompNfse ends the reading", raiz + "<ListaNfse>" + Comp("345", "701") +
                                                         Comp("346", "702", false) + "</ListaNfse>" + fim,
       "", "345/701", false},
      // Each note's own RPS: none is none, not the note before's.
      {"a note without its RPS", raiz + "<ListaNfse>" + Comp("345", "701") + Comp("346", "") + "</ListaNfse>" + fim,
       "", "345/701 346/", true},
      {"empty", "", "X201", "", false},
      {"no list", raiz + fim, "X202", "", false},
      {"no note", raiz + "<ListaNfse/>" + fim, "X203", "", false},
      {"an error in the list",
       raiz + "<ListaNfse><ListaMensagemRetorno>" + Msg("E1", "falhou") + "</ListaMensagemRetorno>" +
           Comp("345", "701") + "</ListaNfse>" + fim,
       "E1", "345/701", false},
      {"not XML", "<EnviarLoteRpsSincronoComDadosResposta><Protocolo>", "X999", "", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // The answers name RPS 701 and 702, so these notes are loaded for the reader to match against.
    Notas({"701", "702"});
    TNFSeEmiteResponse r;
    r.ModoEnvio = TmodoEnvio::meLoteSincrono;
    // The reply is set by hand and nothing is sent. The mode is set before the reading because it
    // decides how the answer is read, as the asynchronous case at the end shows.
    r.SetXmlRetorno(c.xml);
    t->TratarRetornoEmitir(r);
    EXPECT_EQ(r.Erros().Count() > 0 ? r.Erros()[0]->Codigo : std::string(), c.erro);
    // Each summary is written as note, slash, RPS. A note without its RPS therefore shows as
    // "346/", and a number carried over from the note before would be seen at once.
    std::string resumos;
    for (int i = 0; i < r.Resumos().Count(); ++i)
      resumos += (i ? " " : "") + r.Resumos()[i]->NumeroNota + "/" + r.Resumos()[i]->NumeroRps;
    EXPECT_EQ(resumos, c.resumos);
    EXPECT_EQ(r.Sucesso, c.sucesso);
    // Applies to failed cases as well: once 345/701 has been read, its XML must be in the note of
    // RPS 701 even if the answer as a whole was no success.
    if (std::string(c.resumos).starts_with("345/701")) {
      // (a look-up orders the list: found by its RPS again)
      ASSERT_NE(nfse.NotasFiscais().FindByRps("701"), nullptr);
      EXPECT_NE(nfse.NotasFiscais().FindByRps("701")->XmlNfse.find("<Numero>345</Numero>"), std::string::npos);
      EXPECT_EQ(r.Resumos()[0]->CodigoVerificacao, "V345");
      EXPECT_EQ(r.Resumos()[0]->SerieRps, "A1");
    }
  }
  // The asynchronous answer is read for its receipt only.
  TNFSeEmiteResponse r;
  // The answer is the one that gives X202 for its missing list in the synchronous mode. Here it is
  // a success, with P1 as the receipt.
  r.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  r.SetXmlRetorno(raiz + fim);
  t->TratarRetornoEmitir(r);
  EXPECT_EQ(r.Protocolo, "P1");
  EXPECT_TRUE(r.Sucesso);
}

// The synchronous batch, its queries and the cancellation, each judged by
// the route of its service.
TEST_F(ProvedorTecnos, LoteConsultasECancelamento) {
  Preparar();
  Notas({"701"});
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  // No mode is named, so the provider's own choice, the synchronous batch, has to show in the
  // operation that arrives.
  e.ModoEnvio = TmodoEnvio::meAutomatico;
  e.Lote = "12";
  provedor->Emite();
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  auto p = Pedidos().back();
  ConferirPedido(p, "mEnvioLoteRPSSincronoComRetornoLista", true);
  EXPECT_EQ(p["soapaction"], "http://tempuri.org/mEnvioLoteRPSSincronoComRetornoLista");
  ASSERT_EQ(p["partes"].size(), 1u);
  EXPECT_EQ(p["partes"][0]["nome"], "remessa");
  const std::string lote = Remessa();
  EXPECT_NE(lote.find("<LoteRps Id=\"1"), std::string::npos) << lote;
  // The Id is checked in two pieces, the leading "1" above and the CNPJ with the 16-digit batch
  // number here. The year between them is left out, so the check does not depend on the date.
  EXPECT_NE(lote.find("112223330001810000000000000012\" versao=\"20.01\">"), std::string::npos) << lote;
  EXPECT_NE(lote.find("<tcDeclaracaoPrestacaoServico><InfDeclaracaoPrestacaoServico"), std::string::npos) << lote;
  // Read under the name the clean-up gives the service's answer.
  EXPECT_EQ(e.Protocolo, "TEC2026");
  ASSERT_EQ(e.Resumos().Count(), 1);
  EXPECT_EQ(e.Resumos()[0]->NumeroNota, "345");
  EXPECT_EQ(e.Resumos()[0]->NumeroRps, "701");
  // The successful answer also carries A0000, which must land among the alerts and not undo the
  // success.
  ASSERT_EQ(e.Alertas().Count(), 1);
  EXPECT_EQ(e.Alertas()[0]->Codigo, "A0000");
  EXPECT_NE(nfse.NotasFiscais().Items(0).XmlNfse.find("<Numero>345</Numero>"), std::string::npos);

  TNFSeConsultaLoteRpsResponse& l = nfse.WebService().ConsultaLoteRps;
  // The receipt is the one the emission has just returned.
  l.Protocolo = "TEC2026";
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(l.Sucesso) << ErrosDaRespostaNFSe(l);
  ConferirPedido(Pedidos().back(), "mConsultaLoteRPS", false);
  // Shows the company name in its final place, between CpfCnpj and InscricaoMunicipal, with the
  // fixture's accent gone and its ampersand escaped.
  EXPECT_NE(Remessa().find("<Prestador><CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj><RazaoSocial>Servicos &amp; "
                           "Cia</RazaoSocial><InscricaoMunicipal>12345</InscricaoMunicipal></Prestador>"),
            std::string::npos)
      << Remessa();

  TNFSeConsultaNFSeporRpsResponse& c = nfse.WebService().ConsultaNFSeporRps;
  c.NumRPS = "701";
  c.Serie = "A1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
  ConferirPedido(Pedidos().back(), "mConsultaNFSePorRPS", false);
  EXPECT_NE(Remessa().find("<RazaoSocial>Servicos &amp; Cia</RazaoSocial><InscricaoMunicipal>"), std::string::npos)
      << Remessa();
  EXPECT_EQ(c.NumeroNota, "345");

  // The range with its last number, at the range's own address.
  TNFSeConsultaNFSeResponse& f = nfse.WebService().ConsultaNFSe;
  f.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
  f.InfConsultaNFSe().NumeroIniNFSe = "345";
  f.InfConsultaNFSe().NumeroFinNFSe = "350";
  f.InfConsultaNFSe().Pagina = 1;
  provedor->ConsultaNFSe();
  ASSERT_TRUE(f.Sucesso) << ErrosDaRespostaNFSe(f);
  ConferirPedido(Pedidos().back(), "mConsultaNFSePorFaixa", false);
  // The last number is sent because FaixaComNumeroFinal is set for this provider.
  EXPECT_NE(Remessa().find("<NumeroNfseFinal>350</NumeroNfseFinal>"), std::string::npos) << Remessa();

  TNFSeCancelaNFSeResponse& k = nfse.WebService().CancelaNFSe;
  k.InfCancelamento().NumeroNFSe = "345";
  k.InfCancelamento().CodCancelamento = "1";
  // Quotes, an ampersand and angle brackets test that a caller's text cannot break the message.
  k.InfCancelamento().MotCancelamento = "Erro \"na\" nota & <valor>";
  // Not the city the system takes: the configured one goes.
  k.InfCancelamento().CodMunicipio = 4306403;
  provedor->CancelaNFSe();
  ASSERT_TRUE(k.Sucesso) << ErrosDaRespostaNFSe(k);
  ConferirPedido(Pedidos().back(), "mCancelamentoNFSe", true);
  const std::string canc = Remessa();
  // The same Id that IdsDoLoteEDoCancelamento works out: the CNPJ and the note number filled to
  // nine digits.
  EXPECT_NE(canc.find("<InfPedidoCancelamento Id=\"11222333000181000000345\"><IdentificacaoNfse><Numero>345"),
            std::string::npos)
      << canc;
  EXPECT_NE(canc.find("<CodigoMunicipio>3000001</CodigoMunicipio>"), std::string::npos) << canc;
  // The message is parsed again so that the reason is compared as decoded text. It must come back
  // exactly as it was given, however the escapes are written.
  TVozuXmlDocument doc;
  doc.LoadFromXml(canc);
  const TVozuXmlNode* inf =
      doc.Root()->ChildNodes().FindLocal("Pedido")->ChildNodes().FindLocal("InfPedidoCancelamento");
  ASSERT_NE(inf, nullptr);
  ASSERT_NE(inf->ChildNodes().FindLocal("MotivoCancelamento"), nullptr) << canc;
  EXPECT_EQ(inf->ChildNodes().FindLocal("MotivoCancelamento")->Content(), "Erro \"na\" nota & <valor>");
  EXPECT_TRUE(k.SucessoCanc);
  ConferirSegredosMascarados();
}

// What the system does not offer stops before anything is sent: the
// asynchronous batch and the services-taken query by their schema, the
// unit emission by its mode, the substitution by the client.
TEST_F(ProvedorTecnos, NaoOferecidosNaoVaoAoServico) {
  // Validation must be on, since the first two refusals come from the "***" entries among the
  // schemas.
  Preparar(true);
  // The count is taken beforehand and compared once at the end, so a single check covers all three
  // calls.
  const size_t antes = Pedidos().size();
  Notas({"703"});
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  e.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  e.Lote = "13";
  provedor->Emite();
  ASSERT_GT(e.Erros().Count(), 0);
  EXPECT_EQ(e.Erros()[0]->Codigo, "X001");
  TNFSeConsultaNFSeResponse& t = nfse.WebService().ConsultaNFSe;
  t.InfConsultaNFSe().tpConsulta = TtpConsulta::tcServicoTomado;
  // The dates form a valid short period, which leaves the schema as the reason for X001.
  t.InfConsultaNFSe().DataInicial = vero::rtl::EncodeDate(2026, 12, 1);
  t.InfConsultaNFSe().DataFinal = vero::rtl::EncodeDate(2026, 12, 2);
  provedor->ConsultaNFSe();
  ASSERT_GT(t.Erros().Count(), 0);
  EXPECT_EQ(t.Erros()[0]->Codigo, "X001");
  e.ModoEnvio = TmodoEnvio::meUnitario;
  provedor->Emite();
  EXPECT_FALSE(e.Sucesso);
  EXPECT_EQ(Pedidos().size(), antes);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
