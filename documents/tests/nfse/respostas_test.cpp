/*
 * Checks the state that the NFS-e response objects have when built and after Clear(): which fields
 * return to an empty value, which to another default, and which survive. Preencher dirties the
 * base fields first, so an assertion after Clear() tells a real reset from a field that nobody had
 * touched. The derived responses are then tested for where they depart from the base, such as
 * another reset value or a field they clear and the base keeps. Each test builds its own objects
 * and needs neither server nor configuration, so the order of the tests doesn't matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "documents/nfse/VozuNFSeXRespostas.h"

namespace vero::documents::nfse {
namespace {

using conv::TMetodo;
using conv::TmodoEnvio;
using conv::TParamMunic;
using conv::TtpEvento;

// Every base field set away from its empty state.
void Preencher(TNFSeWebserviceResponse& r) {
  // Takes the base by reference, so the derived responses can be filled by the same call; their
  // own fields stay the caller's job.
  r.Situacao = "s";
  r.DescSituacao = "d";
  r.Lote = "1";
  r.Sucesso = true;
  r.NumeroNota = "2";
  r.SerieNota = "3";
  r.Data = 100;
  r.DataCanc = 200;
  r.SucessoCanc = true;
  r.IdNota = "id";
  r.idDps = "dps";
  r.Link = "http://x";
  r.Reservado = "res";
  r.cStat = 100;
  r.Protocolo = "p";
  r.NumeroRps = "4";
  r.SerieRps = "5";
  r.CodigoVerificacao = "cv";
  r.IdEvento = "ev";
  // Neither teCancelamento nor teNenhum, because Clear() ends in the first for the base and in the
  // second for some derived responses. Starting from either would let a missing reset pass.
  r.tpEvento = TtpEvento::teRejeicaoTomador;
  r.nSeqEvento = 7;
  r.NumNotaSubstituidora = "9";
  r.ArquivoSalvo = "/tmp/a.xml";
  // New() appends an item and returns it, so one chained call leaves the list with Count() 1, and
  // a later 0 proves that it was emptied.
  r.Alertas().New()->Codigo = "A1";
  r.Erros().New()->Codigo = "E1";
  r.Resumos().New()->NumeroNota = "R1";
  r.EnvelopeEnvio = "env";
  r.EnvelopeRetorno = "ret";
  r.SetXmlEnvio("<a/>");
  r.SetXmlRetorno("<b/>");
  r.HtmlRetorno = "<html/>";
}

// A new base field belongs in Preencher and in one of the two groups here, reset or kept;
// otherwise its behaviour under Clear() goes untested.
TEST(RespostasNFSe, ClearDaBaseZeraOQueATabelaMarcaEGuardaOResto) {
  TNFSeWebserviceResponse r;
  Preencher(r);
  r.Clear();
  EXPECT_EQ(r.Situacao, "");
  EXPECT_EQ(r.DescSituacao, "");
  EXPECT_EQ(r.Lote, "");
  EXPECT_FALSE(r.Sucesso);
  EXPECT_EQ(r.NumeroNota, "");
  EXPECT_EQ(r.SerieNota, "");
  EXPECT_EQ(r.Data, 0);
  EXPECT_EQ(r.DataCanc, 0);
  EXPECT_FALSE(r.SucessoCanc);
  EXPECT_EQ(r.IdNota, "");
  EXPECT_EQ(r.idDps, "");
  EXPECT_EQ(r.Link, "");
  EXPECT_EQ(r.Protocolo, "");
  EXPECT_EQ(r.NumeroRps, "");
  EXPECT_EQ(r.SerieRps, "");
  EXPECT_EQ(r.IdEvento, "");
  // The reset value is an event type of its own, not teNenhum, so after Clear() this field alone
  // can't tell whether there was an event.
  EXPECT_EQ(r.tpEvento, TtpEvento::teCancelamento);
  EXPECT_EQ(r.nSeqEvento, 0);
  EXPECT_EQ(r.Alertas().Count(), 0);
  EXPECT_EQ(r.Erros().Count(), 0);
  EXPECT_EQ(r.Resumos().Count(), 0);
  EXPECT_EQ(r.EnvelopeEnvio, "");
  EXPECT_EQ(r.EnvelopeRetorno, "");
  EXPECT_EQ(r.XmlEnvio(), "");
  EXPECT_EQ(r.XmlRetorno(), "");
  EXPECT_EQ(r.HtmlRetorno, "");
  // Left as they were.
  EXPECT_EQ(r.Reservado, "res");
  // These survive, so a response used again still shows the cStat 100 of the previous call until
  // something writes over it.
  EXPECT_EQ(r.cStat, 100);
  EXPECT_EQ(r.CodigoVerificacao, "cv");
  EXPECT_EQ(r.NumNotaSubstituidora, "9");
  EXPECT_EQ(r.ArquivoSalvo, "/tmp/a.xml");
}

TEST(RespostasNFSe, ErrosEAlertasGuardamAOrdem) {
  TNFSeWebserviceResponse r;
  EXPECT_FALSE(r.Sucesso);
  EXPECT_FALSE(r.SucessoCanc);
  // The codes are deliberately out of alphabetical order: a list that sorted its items would give
  // E1 first and fail at Items(0).
  for (const char* c : {"E3", "E1", "E2"}) {
    TNFSeEventoCollectionItem* e = r.Erros().New();
    e->Codigo = c;
    e->Descricao = std::string("erro ") + c;
    e->Correcao = "corrigir";
  }
  r.Alertas().New()->Codigo = "A9";
  r.Alertas().New()->Codigo = "A1";
  // Fatal on purpose: with fewer than three items, the Items() calls below would reach past the
  // end of the list.
  ASSERT_EQ(r.Erros().Count(), 3);
  EXPECT_EQ(r.Erros().Items(0)->Codigo, "E3");
  EXPECT_EQ(r.Erros().Items(1)->Codigo, "E1");
  EXPECT_EQ(r.Erros().Items(2)->Descricao, "erro E2");
  ASSERT_EQ(r.Alertas().Count(), 2);
  EXPECT_EQ(r.Alertas().Items(0)->Codigo, "A9");
  EXPECT_EQ(r.Alertas().Items(1)->Codigo, "A1");
  r.Clear();
  EXPECT_EQ(r.Erros().Count(), 0);
  EXPECT_EQ(r.Alertas().Count(), 0);
}

TEST(RespostasNFSe, EmiteNovoTemOPrimeiroModoEClearOAssincrono) {
  TNFSeEmiteResponse r;
  // A new object and a cleared one differ here: meAutomatico at construction, meLoteAssincrono
  // after Clear(). Whoever clears the response and wants the automatic mode must set ModoEnvio
  // again.
  EXPECT_EQ(r.ModoEnvio, TmodoEnvio::meAutomatico);
  r.MaxRps = 50;
  r.MinRps = 1;
  r.CodigoVerificacao = "c";
  r.NomeArq = "lote.xml";
  r.Reservado = "x";
  Preencher(r);
  r.Clear();
  EXPECT_EQ(r.ModoEnvio, TmodoEnvio::meLoteAssincrono);
  EXPECT_EQ(r.MaxRps, 0);
  EXPECT_EQ(r.MinRps, 0);
  // The base Clear() keeps CodigoVerificacao, so this response has to empty it by itself.
  EXPECT_EQ(r.CodigoVerificacao, "");
  EXPECT_EQ(r.NomeArq, "");
  EXPECT_EQ(r.Situacao, "");
  EXPECT_EQ(r.Erros().Count(), 0);
}

TEST(RespostasNFSe, ConsultasDeSituacaoEEventoVoltamATeNenhum) {
  TNFSeConsultaSituacaoResponse s;
  Preencher(s);
  s.Clear();
  // The base reset alone would leave teCancelamento here, so this value shows that the derived
  // Clear() goes further.
  EXPECT_EQ(s.tpEvento, TtpEvento::teNenhum);
  EXPECT_EQ(s.Lote, "");
  EXPECT_EQ(s.Protocolo, "");

  TNFSeConsultarEventoResponse e;
  Preencher(e);
  e.ChaveNFSe = "k";
  e.Clear();
  EXPECT_EQ(e.tpEvento, TtpEvento::teNenhum);
  EXPECT_EQ(e.nSeqEvento, 0);
  EXPECT_EQ(e.ChaveNFSe, "");
}

// CodigoVerificacao is the field to watch: it starts empty and Clear() empties it again, unlike in
// the base, while Lote follows the base rule.
TEST(RespostasNFSe, ConsultaLoteRpsLimpaAoNascer) {
  TNFSeConsultaLoteRpsResponse r;
  EXPECT_EQ(r.CodigoVerificacao, "");
  r.CodigoVerificacao = "c";
  r.Lote = "l";
  r.Clear();
  EXPECT_EQ(r.CodigoVerificacao, "");
  EXPECT_EQ(r.Lote, "");
}

TEST(RespostasNFSe, ConsultaNFSePorRpsCriaARequisicaoNoPrimeiroClear) {
  TNFSeConsultaNFSeporRpsResponse r;
  // The request is reached through a pointer that stays null until the first Clear(), so code that
  // gets a fresh response must clear it or test for null before using it.
  EXPECT_EQ(r.InfConsultaNFSe(), nullptr);
  r.Cancelamento().Situacao = "Nota Cancelada";
  r.Cancelamento().DataHora = 10;
  r.NumRPS = "1";
  r.Serie = "2";
  r.Tipo = "3";
  r.CodVerificacao = "4";
  r.NumNotaSubstituidora = "5";
  r.Reservado = "6";
  r.Clear();
  // Fatal, since the next line dereferences the pointer.
  ASSERT_NE(r.InfConsultaNFSe(), nullptr);
  EXPECT_EQ(r.InfConsultaNFSe()->Pagina, 1);
  EXPECT_EQ(r.Cancelamento().Situacao, "");
  EXPECT_EQ(r.Cancelamento().DataHora, 0);
  // The joined text is empty only if all six fields are. Each was given its own digit, so a
  // failure names the culprit: a leftover "3" means Tipo wasn't cleared.
  EXPECT_EQ(r.NumRPS + r.Serie + r.Tipo + r.CodVerificacao + r.NumNotaSubstituidora + r.Reservado, "");
}

TEST(RespostasNFSe, ConsultaNFSeDeixaRequisicaoNova) {
  TNFSeConsultaNFSeResponse r;
  EXPECT_EQ(r.Metodo, TMetodo::tmConsultarNFSe);
  // Here the request exists from construction and its page starts at 1, not 0; Clear() has to
  // bring back that 1 after the 4 set below.
  EXPECT_EQ(r.InfConsultaNFSe().Pagina, 1);
  r.Metodo = TMetodo::tmConsultarNFSePorFaixa;
  r.InfConsultaNFSe().Pagina = 4;
  r.InfConsultaNFSe().NumeroIniNFSe = "10";
  r.InfConsultaNFSe().DataInicial = 45000;
  r.Clear();
  EXPECT_EQ(r.Metodo, TMetodo::tmConsultarNFSe);
  EXPECT_EQ(r.InfConsultaNFSe().Pagina, 1);
  EXPECT_EQ(r.InfConsultaNFSe().NumeroIniNFSe, "");
  EXPECT_EQ(r.InfConsultaNFSe().DataInicial, 0);
  EXPECT_EQ(r.InfConsultaNFSe().tpConsulta, conv::TtpConsulta::tcPorNumero);
}

// Clear() renews the cancellation request and its return, down to the nested Pedido and the list
// of cancelled notes, but leaves the seven text fields of the substitution. A second substitution
// on the same object must therefore overwrite those seven.
TEST(RespostasNFSe, SubstituicaoTrocaAsRequisicoesEGuardaOsSeusCampos) {
  TNFSeSubstituiNFSeResponse r;
  r.InfCancelamento().NumeroNFSe = "1";
  r.RetCancelamento().NumeroLote = "2";
  r.RetCancelamento().Pedido().CodCancel = "3";
  r.RetCancelamento().NotasCanceladas().New();
  r.CodVerificacao = "base";
  r.NumRPS = "r";
  r.Serie = "s";
  r.Tipo = "t";
  r.PedCanc = "p";
  r.NumNotaSubstituida = "10";
  r.NumNotaSubstituidora = "11";
  r.Clear();
  EXPECT_EQ(r.InfCancelamento().NumeroNFSe, "");
  EXPECT_EQ(r.RetCancelamento().NumeroLote, "");
  EXPECT_EQ(r.RetCancelamento().Pedido().CodCancel, "");
  EXPECT_EQ(r.RetCancelamento().NotasCanceladas().Count(), 0);
  EXPECT_EQ(r.NumRPS, "r");
  EXPECT_EQ(r.Serie, "s");
  EXPECT_EQ(r.Tipo, "t");
  EXPECT_EQ(r.CodVerificacao, "base");
  EXPECT_EQ(r.PedCanc, "p");
  EXPECT_EQ(r.NumNotaSubstituida, "10");
  EXPECT_EQ(r.NumNotaSubstituidora, "11");
}

// Both responses lose the token and its expiry, but the event request survives: a chNFSe filled in
// before Clear() is still there to be sent.
TEST(RespostasNFSe, TokenEEventoLimpamOTokenEGuardamOEvento) {
  TNFSeGerarTokenResponse t;
  t.Token = "abc";
  t.DataExpiracao = 5;
  t.Clear();
  EXPECT_EQ(t.Token, "");
  EXPECT_EQ(t.DataExpiracao, 0);

  TNFSeEnviarEventoResponse e;
  EXPECT_EQ(e.InfEvento().pedRegEvento().tpEvento, TtpEvento::teCancelamento);
  e.Token = "abc";
  e.DataExpiracao = 5;
  e.InfEvento().pedRegEvento().chNFSe = "CH";
  e.Clear();
  EXPECT_EQ(e.Token, "");
  EXPECT_EQ(e.DataExpiracao, 0);
  EXPECT_EQ(e.InfEvento().pedRegEvento().chNFSe, "CH");
}

TEST(RespostasNFSe, ConsultarDFeClearPoeNSUEmMenosUm) {
  TNFSeConsultarDFeResponse r;
  // Zero when new but -1 after Clear(), so a test for "no NSU yet" can't rely on just one of the
  // two values.
  EXPECT_EQ(r.NSU, 0);
  r.NSU = 123;
  r.ChaveNFSe = "k";
  r.Reservado = "x";
  r.Clear();
  EXPECT_EQ(r.NSU, -1);
  EXPECT_EQ(r.ChaveNFSe, "");
  EXPECT_EQ(r.Reservado, "");
}

TEST(RespostasNFSe, ConsultarParamVoltaAoConvenio) {
  TNFSeConsultarParamResponse r;
  // Starts from another kind of parameter, so that pmConvenio afterwards can only come from
  // Clear().
  r.tpParamMunic = TParamMunic::pmBeneficios;
  r.CodigoMunicipio = 3550308;
  r.CodigoServico = "01.01";
  r.Competencia = 10;
  r.NumeroBeneficio = "b";
  r.Parametros().Add("a=1");
  r.Clear();
  EXPECT_EQ(r.tpParamMunic, TParamMunic::pmConvenio);
  EXPECT_EQ(r.CodigoMunicipio, 0);
  EXPECT_EQ(r.CodigoServico, "");
  EXPECT_EQ(r.Competencia, 0);
  EXPECT_EQ(r.NumeroBeneficio, "");
  EXPECT_EQ(r.Parametros().Count(), 0);
}

TEST(RespostasNFSe, SeqRpsLinkEDanfse) {
  TNFSeConsultarSeqRpsResponse s;
  s.CodCid = "1";
  s.IMPrestador = "2";
  s.CPFCNPJRemetente = "3";
  s.NroUltimoRps = 4;
  s.Clear();
  EXPECT_EQ(s.CodCid + s.IMPrestador + s.CPFCNPJRemetente, "");
  EXPECT_EQ(s.NroUltimoRps, 0);

  TNFSeConsultaLinkNFSeResponse l;
  EXPECT_EQ(l.Metodo, TMetodo::tmConsultarLinkNFSe);
  // The page of the link query starts at 0 and returns to 0, whereas the NFS-e query uses 1; the
  // two defaults must not be merged.
  EXPECT_EQ(l.InfConsultaLinkNFSe().Pagina, 0);
  // A method foreign to this response, to show that Clear() restores the response's own one; the
  // DANFSE case below does the same.
  l.Metodo = TMetodo::tmRecepcionar;
  l.InfConsultaLinkNFSe().Pagina = 3;
  l.Clear();
  EXPECT_EQ(l.Metodo, TMetodo::tmConsultarLinkNFSe);
  EXPECT_EQ(l.InfConsultaLinkNFSe().Pagina, 0);

  TNFSeObterDANFSEResponse d;
  EXPECT_EQ(d.Metodo, TMetodo::tmObterDANFSE);
  d.Metodo = TMetodo::tmRecepcionar;
  d.ChaveNFSe = "k";
  d.Clear();
  EXPECT_EQ(d.Metodo, TMetodo::tmObterDANFSE);
  EXPECT_EQ(d.ChaveNFSe, "");

  TNFSeAbreSessaoResponse a;
  a.HashIdentificador = "h";
  a.Situacao = "s";
  a.Clear();
  // The session hash outlives Clear(), while Situacao, set beside it, is emptied.
  EXPECT_EQ(a.HashIdentificador, "h");
  EXPECT_EQ(a.Situacao, "");
}

TEST(RespostasNFSe, ParamsClearEsvaziaOsOnzeCampos) {
  TNFSeParamsResponse p;
  p.Xml = "<Rps/>";
  p.TagEnvio = "EnviarLoteRpsEnvio";
  p.Prefixo = "ns1:";
  p.Prefixo2 = "ns2:";
  p.NameSpace = " xmlns=\"a\"";
  p.NameSpace2 = " xmlns=\"b\"";
  p.IdAttr = " Id=\"1\"";
  p.Versao = " versao=\"2.04\"";
  p.Extra1 = "1";
  p.Extra2 = "2";
  p.Extra3 = "3";
  p.Clear();
  // One comparison covers the eleven fields, and any text left over shows up in the failure
  // message. A field added to the class has to join both the assignments and this sum.
  EXPECT_EQ(p.Xml + p.TagEnvio + p.Prefixo + p.Prefixo2 + p.NameSpace + p.NameSpace2 + p.IdAttr + p.Versao +
                p.Extra1 + p.Extra2 + p.Extra3,
            "");
}

}  // namespace
}  // namespace vero::documents::nfse
