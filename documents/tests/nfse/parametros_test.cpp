/*
 * GoogleTest checks for the settings that drive NFSe services: the parameter list parsed from
 * text, the defaults a provider starts with, the schema chosen for a method, and the service
 * addresses read from INI sections. The cases are mostly tables walked by one loop, with pointers
 * to members tying a name or method to the field it must reach. INI input is held in memory and
 * the expected values are literals, so no network or disk is needed. The early address tests
 * exercise single readers, and the last group runs CarregarURL, which combines city, provider and
 * national sections in order of precedence. Records are built fresh in each test because parameter
 * entries accumulate in the object that receives them.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "documents/nfse/VozuNFSeXParametros.h"
#include "foundation/base/VozuException.h"
#include "foundation/runtime/IniFile.h"

namespace vero::documents::nfse {
namespace {

using conv::TMetodo;
using conv::TnfseProvedor;
using vero::rtl::TMemIniFile;

// ======== the parameter list ========

struct Consulta {
  // Selects the call the loop makes: Tem runs TemParametro, Valor runs ValorParametro and TemValor
  // runs ParamTemValor.
  enum Tipo { Tem, Valor, TemValor } tipo;
  // Passed to the call exactly as written, blanks and letter case included, because some cases
  // turn on how the lookup treats them.
  const char* nome;
  const char* valor;  // Valor: the expected value; TemValor: the value looked for
  bool esperado;      // Tem, TemValor
};

// One row of the table: texts to assign, then the state and the answers expected once the last one
// is in. An empty consultas list means the row checks the stored text and the entries alone.
struct CasoParams {
  const char* nome;
  std::vector<const char*> textos;  // assigned in order
  const char* params;               // Params afterwards
  // The full list expected after every assignment, in order. A colon of the source text shows here
  // as an equals sign, so "A:b:c" becomes "A=b=c" and its value is what follows the first equals
  // sign, "b=c".
  std::vector<const char*> entradas;
  std::vector<Consulta> consultas;
};

// Assigning a text replaces what Params returns but appends its pieces to the entries, so old
// entries stay and win lookups. Assigning "Assinar:NaoAssinar" and then "Assinar:AssinarTudo"
// leaves the second as the text, two entries in the list, and "NaoAssinar" as the value found.
TEST(NFSeParams, Rules) {
  const CasoParams casos[] = {
      {"switch and value",
       {"Dividir100:|AliasCidade:X"},
       "Dividir100:|AliasCidade:X",
       {"Dividir100=", "AliasCidade=X"},
       {{Consulta::Tem, "dividir100", nullptr, true},
        {Consulta::Tem, "DIVIDIR100", nullptr, true},
        {Consulta::Valor, "AliasCidade", "X", false},
        {Consulta::Valor, "aliascidade", "X", false},
        {Consulta::Valor, "Dividir100", "", false},
        {Consulta::Tem, "Assinar", nullptr, false},
        {Consulta::Valor, "Assinar", "", false}}},
      // TemParametro trims the name, ValorParametro does not.
      {"name blanks",
       {"AliasCidade:X"},
       "AliasCidade:X",
       {"AliasCidade=X"},
       {{Consulta::Tem, "  AliasCidade ", nullptr, true},
        {Consulta::Valor, " AliasCidade", "", false},
        {Consulta::Valor, "AliasCidade", "X", false}}},
      {"same text twice", {"A:1|B:2", "A:1|B:2"}, "A:1|B:2", {"A=1", "B=2"}, {}},
      {"city then empty",
       {"AliasCidade:X", ""},
       "",
       {"AliasCidade=X"},
       {{Consulta::Valor, "AliasCidade", "X", false}}},
      {"first entry wins",
       {"Assinar:NaoAssinar", "Assinar:AssinarTudo"},
       "Assinar:AssinarTudo",
       {"Assinar=NaoAssinar", "Assinar=AssinarTudo"},
       {{Consulta::Valor, "Assinar", "NaoAssinar", false},
        {Consulta::TemValor, "Assinar", "NaoAssinar", true},
        {Consulta::TemValor, "Assinar", "AssinarTudo", false}}},
      {"list value folded",
       {"ServicosPadraoNacional:ConsultarNFSeRps,ConsultarEvento"},
       "ServicosPadraoNacional:ConsultarNFSeRps,ConsultarEvento",
       {"ServicosPadraoNacional=ConsultarNFSeRps,ConsultarEvento"},
       {{Consulta::TemValor, "ServicosPadraoNacional", "ConsultarNFSeRPS", true},
        {Consulta::TemValor, "servicospadraonacional", "CONSULTAREVENTO", true},
        {Consulta::TemValor, "ServicosPadraoNacional", "Evento", true},  // a substring counts
        {Consulta::TemValor, "ServicosPadraoNacional", "EnviarEvento", false},
        {Consulta::TemValor, "ServicosAPIPropria", "ConsultarEvento", false}}},
      {"colon in a value",
       {"A:b:c|ParametroExtra:eletron=1"},
       "A:b:c|ParametroExtra:eletron=1",
       {"A=b=c", "ParametroExtra=eletron=1"},
       {{Consulta::Valor, "A", "b=c", false}, {Consulta::Valor, "ParametroExtra", "eletron=1", false}}},
      {"text trimmed, pieces not",
       {"\t Dividir100: | AliasCidade:X \r\n"},
       "Dividir100: | AliasCidade:X",
       {"Dividir100= ", " AliasCidade=X"},
       {{Consulta::Tem, "Dividir100", nullptr, true},
        {Consulta::Valor, "Dividir100", " ", false},
        {Consulta::Tem, "AliasCidade", nullptr, false}}},
      // The comparison with the current text is made before trimming.
      {"blank-padded repeat", {"A:1", " A:1"}, "A:1", {"A=1", "A=1"}, {}},
      {"empty pieces kept", {"A:1||B:2|"}, "A:1||B:2|", {"A=1", "", "B=2", ""}, {{Consulta::Valor, "B", "2", false}}},
      {"blanks only", {"  \t"}, "", {}, {{Consulta::Tem, "", nullptr, false}}},
      // Only A to Z are folded.
      {"accents not folded",
       {"K:ação"},
       "K:ação",
       {"K=ação"},
       {{Consulta::TemValor, "K", "AÇÃO", false}, {Consulta::TemValor, "K", "aÇão", false},
        {Consulta::TemValor, "k", "Ação", true}}},
  };
  // A row must state the whole outcome, since the loop has no per-case exceptions; the traces
  // below name the row and the query when an expectation fails.
  for (const CasoParams& c : casos) {
    SCOPED_TRACE(c.nome);
    // Must be a new object for each row, because entries carry over from one SetParams to the next
    // and would leak into the following row.
    TVozuNFSeXConfigParams p;
    // A text equal to the current one adds nothing: "A:1|B:2" given twice leaves two entries. With
    // " A:1" after "A:1" the raw texts differ, so the piece is added again although both trim to
    // the same text.
    for (const char* t : c.textos) p.SetParams(t);
    EXPECT_EQ(p.Params(), c.params);
    // The expected pointers are turned into strings so that contents are compared, not addresses.
    // Vector equality also checks length and order, which catches a lost empty piece such as the
    // two in "A:1||B:2|".
    EXPECT_EQ(p.Entradas(), std::vector<std::string>(c.entradas.begin(), c.entradas.end()));
    for (const Consulta& q : c.consultas) {
      SCOPED_TRACE(q.nome);
      // Each kind reads its own fields of the query: Tem ignores valor, Valor ignores esperado,
      // and TemValor uses both.
      switch (q.tipo) {
        case Consulta::Tem:
          EXPECT_EQ(p.TemParametro(q.nome), q.esperado);
          break;
        case Consulta::Valor:
          // An empty result is ambiguous: a switch such as "Dividir100:" and a name that is not in
          // the list both give "". TemParametro is what tells them apart.
          EXPECT_EQ(p.ValorParametro(q.nome), q.valor);
          break;
        case Consulta::TemValor:
          // The match is a substring search that folds A to Z only, on the first entry with that
          // name. "Evento" is therefore found in "ConsultarNFSeRps,ConsultarEvento", while
          // "EnviarEvento" is not. The value is streamed because several queries in a row can
          // share one name.
          EXPECT_EQ(p.ParamTemValor(q.nome, q.valor), q.esperado) << q.valor;
          break;
      }
    }
  }
}

// CarregarParams passes a section's Params key through the same list, so calling it for the city
// first and the provider second is what gives the city precedence. Swapping the two calls would
// make AliasCidade answer "PROV".
TEST(NFSeParams, CarregarParamsFromSection) {
  TMemIniFile ini;
  // AliasCidade appears in both sections with different values, so the test can see which one is
  // found; Dividir100 and APIPropria each appear in one section, to show that both loads survive.
  ini.LoadFromText("[3550308]\nParams=AliasCidade:SP|Dividir100:\n[Prov]\nParams=AliasCidade:PROV|APIPropria:\n");
  TConfigGeral g;
  g.CarregarParams(ini, "3550308");
  g.CarregarParams(ini, "Prov");
  // The text is that of the last section loaded and no longer mentions Dividir100, yet the entry
  // is still found below. Lookups go by the entries, not by this text.
  EXPECT_EQ(g.Params.Params(), "AliasCidade:PROV|APIPropria:");
  EXPECT_EQ(g.Params.ValorParametro("AliasCidade"), "SP");  // the city's entry first
  EXPECT_TRUE(g.Params.TemParametro("Dividir100"));
  EXPECT_TRUE(g.Params.TemParametro("APIPropria"));
  g.CarregarParams(ini, "semSecao");  // absent: empty text, entries kept
  EXPECT_EQ(g.Params.Params(), "");
  // Two entries from the city plus two from the provider. The empty text from the unknown section
  // adds no entry, not even a blank one.
  EXPECT_EQ(g.Params.Entradas().size(), 4u);
}

// ======== defaults ========

TEST(NFSeConfigGeral, StartsEmpty) {
  // State before PadroesProvedor has run. Several of these values differ from the provider
  // defaults, for instance MaxRpsLote is 0 here and 50 afterwards, so a record that was never
  // filled can be told from one that was.
  TConfigGeral g;
  EXPECT_EQ(g.NomeAtributoId, "");
  EXPECT_EQ(g.QuebradeLinha, "");
  EXPECT_FALSE(g.UseCertificateHTTP);
  EXPECT_EQ(g.MaxRpsUnitario, 0);
  EXPECT_EQ(g.MaxRpsLote, 0);
  EXPECT_FALSE(g.ConsultarLoteAposEnvio);
  EXPECT_FALSE(g.ExibirOpcaoSimples);
  EXPECT_FALSE(g.Autenticacao.RequerCertificado);
  EXPECT_EQ(g.Params.Entradas().size(), 0u);
  TConfigAssinar a;
  // Set to true by PadroesProvedor, as is Validar in the schemas record, so false here marks a
  // record without provider defaults.
  EXPECT_FALSE(a.AtributoIdDoProvedor);
  TConfigSchemas s;
  EXPECT_FALSE(s.Validar);
  EXPECT_EQ(s.Recepcionar, "");
  TConfigMsgDados m;
  EXPECT_EQ(m.XmlRps.ElementoDoc, "");
}

// The five records PadroesProvedor writes to, kept together so that each test can declare a clean
// set in one line.
struct Registros {
  TConfigGeral geral;
  TConfigWebServices ws;
  TConfigMsgDados msg;
  TConfigAssinar assinar;
  TConfigSchemas schemas;
};

// PadroesProvedor both copies the values of the origin record and writes fixed defaults. The
// origin fields are set to values that can be recognised afterwards, which separates the copied
// results from the fixed ones.
TEST(NFSeConfigGeral, ProviderDefaults) {
  Registros r;
  // Set beforehand so that the check for "" further down proves the call clears the field; on a
  // new record it would pass even if nothing were written.
  r.ws.NomeAtributoVersao = "versao";
  TOrigemConfigGeral o;
  o.Provedor = TnfseProvedor::proPadraoNacional;
  o.Versao = conv::TVersaoNFSe::ve101;
  o.xMunicipio = "São Paulo";
  // Code 1 selects taProducao; the test after this one covers the other codes.
  o.AmbienteCodigo = 1;
  // Given as a number and expected back in CodIBGE as the text "3550308".
  o.CodigoMunicipio = 3550308;
  o.IniTabServicos = "/tmp/x/TabServicos.ini";
  o.TabServicosExt = true;
  // Ends up in the signing record rather than in the general one, and is checked there with the
  // signing flags.
  o.Assinaturas = conv::TAssinaturas::taNaoAssinar;
  PadroesProvedor(o, r.geral, r.ws, r.msg, r.assinar, r.schemas);
  const TConfigGeral& g = r.geral;
  EXPECT_EQ(g.NomeAtributoId, "Id");
  EXPECT_EQ(g.QuebradeLinha, ";");
  EXPECT_TRUE(g.UseCertificateHTTP);
  // The false values from here on are also what an unfilled flag may hold, so they pin the default
  // but do not prove that the call wrote it.
  EXPECT_FALSE(g.EnviarChaveAutorizacao);
  EXPECT_EQ(g.MaxRpsUnitario, 1);
  EXPECT_EQ(g.MaxRpsLote, 50);
  EXPECT_EQ(g.MinRpsLote, 1);
  EXPECT_TRUE(g.TabServicosExt);
  EXPECT_EQ(g.ModoEnvio, conv::TmodoEnvio::meAutomatico);
  EXPECT_FALSE(g.ConsultarSituacaoAposEnvio);
  EXPECT_TRUE(g.ConsultarLoteAposEnvio);
  EXPECT_TRUE(g.ConsultarNFSeAposCancelar);
  EXPECT_FALSE(g.ConsultarPorFaixaAposCancelar);
  EXPECT_FALSE(g.CancelamentoComMotivo);
  EXPECT_FALSE(g.CancelamentoComSerie);
  EXPECT_FALSE(g.CancelamentoComCodVerificacao);
  EXPECT_FALSE(g.FaixaComNumeroFinal);
  EXPECT_EQ(g.Provedor, TnfseProvedor::proPadraoNacional);
  EXPECT_EQ(g.Versao, conv::TVersaoNFSe::ve101);
  EXPECT_EQ(g.xMunicipio, "São Paulo");
  EXPECT_EQ(g.Ambiente, VozuDFeConversao::TVozuTipoAmbiente::taProducao);
  EXPECT_EQ(g.CodIBGE, "3550308");
  EXPECT_FALSE(g.DetalharServico);
  EXPECT_EQ(g.Layout, conv::TLayout::loABRASF);
  EXPECT_EQ(g.IniTabServicos, "/tmp/x/TabServicos.ini");
  // All seven formats start as XML. A format field added to the record is not covered until it is
  // listed here.
  for (TFormatoArquivo f : {g.FormatoEnvio, g.FormatoRetorno, g.FormatoEnvioSoap, g.FormatoRetornoSoap, g.FormatoRps,
                            g.FormatoNFSe, g.FormatoEvento})
    EXPECT_EQ(f, TFormatoArquivo::tfaXml);
  EXPECT_FALSE(g.ImprimirLocalPrestServ);
  EXPECT_TRUE(g.Autenticacao.RequerCertificado);
  EXPECT_FALSE(g.Autenticacao.RequerLoginSenha);
  EXPECT_FALSE(g.Autenticacao.RequerChaveAcesso);
  EXPECT_FALSE(g.Autenticacao.RequerChaveAutorizacao);
  EXPECT_FALSE(g.Autenticacao.RequerFraseSecreta);
  EXPECT_FALSE(g.ServicosDisponibilizados.EnviarLoteAssincrono);
  EXPECT_FALSE(g.ServicosDisponibilizados.TestarEnvio);
  EXPECT_FALSE(g.Particularidades.AtendeReformaTributaria);
  EXPECT_TRUE(g.ExibirOpcaoSimples);

  // Overwrites the "versao" stored before the call.
  EXPECT_EQ(r.ws.NomeAtributoVersao, "");
  EXPECT_EQ(r.ws.VersaoDados, "");
  EXPECT_TRUE(r.assinar.AtributoIdDoProvedor);
  EXPECT_EQ(r.assinar.Assinaturas, conv::TAssinaturas::taNaoAssinar);
  EXPECT_FALSE(r.assinar.Rps);
  EXPECT_FALSE(r.assinar.LoteRps);
  EXPECT_EQ(r.assinar.PrefixoIdAssinatura, "");
  EXPECT_TRUE(r.schemas.Validar);
}

// Only code 1 gives production. The cases 2, 0 and -1 all give homologation, so a code that is
// unset or out of range does not lead to the production environment.
TEST(NFSeConfigGeral, EnvironmentByCode) {
  for (const auto& [codigo, ambiente] : std::initializer_list<std::pair<int, VozuDFeConversao::TVozuTipoAmbiente>>{
           {1, VozuDFeConversao::TVozuTipoAmbiente::taProducao},
           {2, VozuDFeConversao::TVozuTipoAmbiente::taHomologacao},
           {0, VozuDFeConversao::TVozuTipoAmbiente::taHomologacao},
           {-1, VozuDFeConversao::TVozuTipoAmbiente::taHomologacao}}) {
    // New records for each code, so that an environment left by the previous pass cannot satisfy
    // the check.
    Registros r;
    TOrigemConfigGeral o;
    o.AmbienteCodigo = codigo;
    PadroesProvedor(o, r.geral, r.ws, r.msg, r.assinar, r.schemas);
    EXPECT_EQ(r.geral.Ambiente, ambiente) << codigo;
    // The municipality code is left at its default, and zero is written as the plain text "0",
    // neither empty nor padded to seven digits.
    EXPECT_EQ(r.geral.CodIBGE, "0");
  }
}

// Pins the XML element names a provider starts with. An origin with no fields set is enough, since
// the names expected here do not depend on anything the test supplies.
TEST(NFSeConfigMsgDados, ProviderDefaults) {
  Registros r;
  PadroesProvedor({}, r.geral, r.ws, r.msg, r.assinar, r.schemas);
  const TConfigMsgDados& m = r.msg;
  // Local row type that refers to the element inside the message record instead of copying it; the
  // record lives until the end of the test, so the references stay valid through the loop.
  struct Item {
    const char* nome;
    const TDocElement& e;
    // Empty where the default names no inner element, as for the queries, which have just a
    // document element. Rows with both names empty are operations that get no default element at
    // all.
    const char* inf;
    const char* doc;
  } itens[] = {
      {"XmlRps", m.XmlRps, "InfRps", "Rps"},
      {"LoteRps", m.LoteRps, "LoteRps", "EnviarLoteRpsEnvio"},
      {"LoteRpsSincrono", m.LoteRpsSincrono, "LoteRps", "EnviarLoteRpsSincronoEnvio"},
      {"ConsultarSituacao", m.ConsultarSituacao, "", "ConsultarSituacaoLoteRpsEnvio"},
      {"ConsultarLote", m.ConsultarLote, "", "ConsultarLoteRpsEnvio"},
      {"ConsultarNFSeRps", m.ConsultarNFSeRps, "", "ConsultarNfseRpsEnvio"},
      {"ConsultarNFSe", m.ConsultarNFSe, "", "ConsultarNfseEnvio"},
      {"ConsultarNFSePorChave", m.ConsultarNFSePorChave, "", ""},
      {"ConsultarNFSePorFaixa", m.ConsultarNFSePorFaixa, "", "ConsultarNfseFaixaEnvio"},
      {"ConsultarNFSeServicoPrestado", m.ConsultarNFSeServicoPrestado, "", "ConsultarNfseServicoPrestadoEnvio"},
      {"ConsultarNFSeServicoTomado", m.ConsultarNFSeServicoTomado, "", "ConsultarNfseServicoTomadoEnvio"},
      {"ConsultarLinkNFSe", m.ConsultarLinkNFSe, "", ""},
      {"CancelarNFSe", m.CancelarNFSe, "InfPedidoCancelamento", "Pedido"},
      {"GerarNFSe", m.GerarNFSe, "", "GerarNfseEnvio"},
      {"SubstituirNFSe", m.SubstituirNFSe, "SubstituicaoNfse", "SubstituirNfseEnvio"},
      {"AbrirSessao", m.AbrirSessao, "", ""},
      {"FecharSessao", m.FecharSessao, "", ""},
      {"GerarToken", m.GerarToken, "", ""},
      {"EnviarEvento", m.EnviarEvento, "", ""},
      {"ConsultarEvento", m.ConsultarEvento, "", ""},
      {"ConsultarDFe", m.ConsultarDFe, "", ""},
      {"ConsultarParam", m.ConsultarParam, "", ""},
      {"ConsultarSeqRps", m.ConsultarSeqRps, "", ""},
      {"ObterDANFSE", m.ObterDANFSE, "", ""},
  };
  // The namespace has no column in the table because it must be empty for each row. The trace
  // gives the row name, as several rows expect identical values.
  for (const Item& i : itens) {
    SCOPED_TRACE(i.nome);
    EXPECT_EQ(i.e.ElementoInf, i.inf);
    EXPECT_EQ(i.e.ElementoDoc, i.doc);
    EXPECT_EQ(i.e.NameSpace, "");
  }
  EXPECT_EQ(m.Prefixo, "");
  EXPECT_EQ(m.Cabecalho, "");
  EXPECT_FALSE(m.NameSpaceRpsNoLote);
  EXPECT_FALSE(m.LoteComPrestador);
  EXPECT_FALSE(m.ConsultaLoteComNumeroLote);
}

// ======== schemas ========

// Each method and the schema field it validates against.
struct MetodoSchema {
  // The pairing is not always by equal names: tmGerar goes with GerarNFSe and
  // tmConsultarNFSePorRps with ConsultarNFSeRps.
  TMetodo metodo;
  // Pointer to member, so one loop can write the field directly and then read it back through
  // SchemaDoMetodo.
  std::string TConfigSchemas::*campo;
};
// Three methods, tmGerarLote, tmTeste and tmTodos, share the field Teste, so the 26 rows cover 24
// fields. Code that walks this table and changes a field must allow for the same field turning up
// again.
const MetodoSchema kMetodos[] = {
    {TMetodo::tmRecepcionar, &TConfigSchemas::Recepcionar},
    {TMetodo::tmConsultarSituacao, &TConfigSchemas::ConsultarSituacao},
    {TMetodo::tmConsultarLote, &TConfigSchemas::ConsultarLote},
    {TMetodo::tmConsultarNFSePorRps, &TConfigSchemas::ConsultarNFSeRps},
    {TMetodo::tmConsultarNFSe, &TConfigSchemas::ConsultarNFSe},
    {TMetodo::tmConsultarNFSePorFaixa, &TConfigSchemas::ConsultarNFSePorFaixa},
    {TMetodo::tmConsultarNFSeServicoPrestado, &TConfigSchemas::ConsultarNFSeServicoPrestado},
    {TMetodo::tmConsultarNFSeServicoTomado, &TConfigSchemas::ConsultarNFSeServicoTomado},
    {TMetodo::tmCancelarNFSe, &TConfigSchemas::CancelarNFSe},
    {TMetodo::tmGerar, &TConfigSchemas::GerarNFSe},
    {TMetodo::tmGerarLote, &TConfigSchemas::Teste},
    {TMetodo::tmRecepcionarSincrono, &TConfigSchemas::RecepcionarSincrono},
    {TMetodo::tmSubstituirNFSe, &TConfigSchemas::SubstituirNFSe},
    {TMetodo::tmAbrirSessao, &TConfigSchemas::AbrirSessao},
    {TMetodo::tmFecharSessao, &TConfigSchemas::FecharSessao},
    {TMetodo::tmTeste, &TConfigSchemas::Teste},
    {TMetodo::tmTodos, &TConfigSchemas::Teste},
    {TMetodo::tmGerarToken, &TConfigSchemas::GerarToken},
    {TMetodo::tmEnviarEvento, &TConfigSchemas::EnviarEvento},
    {TMetodo::tmConsultarEvento, &TConfigSchemas::ConsultarEvento},
    {TMetodo::tmConsultarDFe, &TConfigSchemas::ConsultarDFe},
    {TMetodo::tmConsultarParam, &TConfigSchemas::ConsultarParam},
    {TMetodo::tmConsultarSeqRps, &TConfigSchemas::ConsultarSeqRps},
    {TMetodo::tmConsultarLinkNFSe, &TConfigSchemas::ConsultarLinkNFSe},
    {TMetodo::tmConsultarNFSePorChave, &TConfigSchemas::ConsultarNFSePorChave},
    {TMetodo::tmObterDANFSE, &TConfigSchemas::ObterDANFSE},
};

// Checks the default name for each method, then proves the mapping: with one field changed to
// "proprio.xsd", the method must return that name, which happens only if it reads that very field.
TEST(NFSeConfigSchemas, DefaultsAndMethodField) {
  Registros r;
  PadroesProvedor({}, r.geral, r.ws, r.msg, r.assinar, r.schemas);
  // A reference, so the edits in the loop act on the record that PadroesProvedor filled.
  TConfigSchemas& s = r.schemas;
  for (const MetodoSchema& m : kMetodos) {
    SCOPED_TRACE(static_cast<int>(m.metodo));
    EXPECT_EQ(SchemaDoMetodo(s, m.metodo), "nfse.xsd");
    s.*m.campo = "proprio.xsd";
    EXPECT_EQ(SchemaDoMetodo(s, m.metodo), "proprio.xsd");
    // Put back because of the shared field: without this, tmGerarLote would leave "proprio.xsd" in
    // Teste and the first check for tmTeste would fail.
    s.*m.campo = "nfse.xsd";
  }
}

// A method counts as not implemented when its schema field holds "***" and Validar is on. Both
// conditions are tested separately.
TEST(NFSeConfigSchemas, NotImplementedMarker) {
  TConfigSchemas s;
  // Marks every field in the table; writing Teste three times is harmless. The two names assigned
  // next then stand for the only methods on offer.
  for (const MetodoSchema& m : kMetodos) s.*m.campo = "***";
  s.Recepcionar = "recepcionar.xsd";
  s.CancelarNFSe = "cancelar.xsd";
  s.Validar = true;
  for (const MetodoSchema& m : kMetodos) {
    // Has to match the two fields given a real name above; the remaining 24 methods still carry
    // the marker.
    const bool oferecido = m.metodo == TMetodo::tmRecepcionar || m.metodo == TMetodo::tmCancelarNFSe;
    EXPECT_EQ(SchemaNaoImplementado(s, m.metodo), !oferecido) << static_cast<int>(m.metodo);
  }
  s.Validar = false;
  // The fields still hold the marker here, so the answer changes through Validar alone.
  for (const MetodoSchema& m : kMetodos) EXPECT_FALSE(SchemaNaoImplementado(s, m.metodo));
  // Must be on again for the next check, otherwise the false result would come from the switch and
  // say nothing about the two-asterisk text.
  s.Validar = true;
  s.Teste = "**";  // only the exact marker counts
  EXPECT_FALSE(SchemaNaoImplementado(s, TMetodo::tmTeste));
  EXPECT_EQ(kCodigoNaoImplementado, "X001");
  EXPECT_EQ(kMsgNaoImplementado, "Serviço não implementado pelo Provedor.");
}

// Fixes the numeric values 0, 1 and 2 as well as the extensions, so reordering the enumerators
// fails here. The extension includes its dot, and a caller appends it directly to a base name.
TEST(NFSeFormatoArquivo, Extensions) {
  EXPECT_EQ(static_cast<int>(TFormatoArquivo::tfaXml), 0);
  EXPECT_EQ(static_cast<int>(TFormatoArquivo::tfaJson), 1);
  EXPECT_EQ(static_cast<int>(TFormatoArquivo::tfaTxt), 2);
  EXPECT_EQ(ExtensaoFormatoArquivo(TFormatoArquivo::tfaXml), ".xml");
  EXPECT_EQ(ExtensaoFormatoArquivo(TFormatoArquivo::tfaJson), ".json");
  EXPECT_EQ(ExtensaoFormatoArquivo(TFormatoArquivo::tfaTxt), ".txt");
}

// ======== addresses ========

using Campo = std::string TWebserviceInfo::*;
// The 24 service fields with their key names.
const std::pair<const char*, Campo> kServicos[] = {
    {"Recepcionar", &TWebserviceInfo::Recepcionar},
    {"ConsultarLote", &TWebserviceInfo::ConsultarLote},
    {"ConsultarNFSeRps", &TWebserviceInfo::ConsultarNFSeRps},
    {"ConsultarSituacao", &TWebserviceInfo::ConsultarSituacao},
    {"ConsultarNFSe", &TWebserviceInfo::ConsultarNFSe},
    {"ConsultarNFSePorChave", &TWebserviceInfo::ConsultarNFSePorChave},
    {"ConsultarNFSePorFaixa", &TWebserviceInfo::ConsultarNFSePorFaixa},
    {"ConsultarNFSeServicoPrestado", &TWebserviceInfo::ConsultarNFSeServicoPrestado},
    {"ConsultarNFSeServicoTomado", &TWebserviceInfo::ConsultarNFSeServicoTomado},
    {"ConsultarLinkNFSe", &TWebserviceInfo::ConsultarLinkNFSe},
    {"CancelarNFSe", &TWebserviceInfo::CancelarNFSe},
    {"GerarNFSe", &TWebserviceInfo::GerarNFSe},
    {"RecepcionarSincrono", &TWebserviceInfo::RecepcionarSincrono},
    {"SubstituirNFSe", &TWebserviceInfo::SubstituirNFSe},
    {"AbrirSessao", &TWebserviceInfo::AbrirSessao},
    {"FecharSessao", &TWebserviceInfo::FecharSessao},
    {"TesteEnvio", &TWebserviceInfo::TesteEnvio},
    {"GerarToken", &TWebserviceInfo::GerarToken},
    {"EnviarEvento", &TWebserviceInfo::EnviarEvento},
    {"ConsultarEvento", &TWebserviceInfo::ConsultarEvento},
    {"ConsultarDFe", &TWebserviceInfo::ConsultarDFe},
    {"ConsultarParam", &TWebserviceInfo::ConsultarParam},
    {"ConsultarSeqRps", &TWebserviceInfo::ConsultarSeqRps},
    {"ObterDANFSE", &TWebserviceInfo::ObterDANFSE},
};

// A service without a key of its own takes the Recepcionar address of the same prefix. With two
// keys given, GerarNFSe keeps its own address and the other 23 fields end with ".../rec".
TEST(NFSeWebServices, OnlyRecepcionarAndOneMore) {
  TMemIniFile ini;
  // The production key has a different address, so reading the wrong prefix would show up in the
  // comparisons.
  ini.LoadFromText("[C]\nHomRecepcionar=https://127.0.0.1/rec\nHomGerarNFSe=https://127.0.0.1/gerar\n"
                   "ProRecepcionar=https://127.0.0.1/pro\n");
  TConfigWebServices ws;
  ws.Homologacao.LinkURL = "link";
  ws.Homologacao.SoapAction = "acao";
  ws.CarregarUrlsHomologacao(ini, "C");
  // The name is made a std::string before comparing, because == on two const char* would compare
  // addresses.
  for (const auto& [nome, campo] : kServicos)
    EXPECT_EQ(ws.Homologacao.*campo,
              std::string(nome) == "GerarNFSe" ? "https://127.0.0.1/gerar" : "https://127.0.0.1/rec")
        << nome;
  // Only the service fields are read; the production set is untouched.
  EXPECT_EQ(ws.Homologacao.LinkURL, "link");
  // Link and action keep the text set before the call, which shows that loading the service
  // addresses does not reset the whole set.
  EXPECT_EQ(ws.Homologacao.SoapAction, "acao");
  EXPECT_EQ(ws.Producao.Recepcionar, "");
}

// Gives each key a different value, so a field filled from a neighbour's key or from the
// Recepcionar fallback cannot pass.
TEST(NFSeWebServices, EveryServiceKey) {
  // Each key read into its own field, under either prefix.
  for (const char* prefixo : {"Pro", "Hom"}) {
    SCOPED_TRACE(prefixo);
    std::string texto = "[C]\n";
    // Produces lines such as "ProGerarNFSe=u-GerarNFSe"; the value repeats the key name, which is
    // what the final loop looks for.
    for (const auto& [nome, campo] : kServicos) texto += std::string(prefixo) + nome + "=u-" + nome + "\n";
    TMemIniFile ini;
    ini.LoadFromText(texto);
    TConfigWebServices ws;
    if (std::string(prefixo) == "Pro")
      ws.CarregarUrlsProducao(ini, "C");
    else
      ws.CarregarUrlsHomologacao(ini, "C");
    // Must pick the same set as the load above, since the other one was not loaded and is empty.
    const TWebserviceInfo& info = std::string(prefixo) == "Pro" ? ws.Producao : ws.Homologacao;
    for (const auto& [nome, campo] : kServicos) EXPECT_EQ(info.*campo, std::string("u-") + nome);
  }
}

// A load does not keep old values: an empty key, an absent key and an absent section all write "".
// Whoever loads a second section over a first one has to check for emptiness beforehand to
// preserve the first.
TEST(NFSeWebServices, MissingOverwrites) {
  TMemIniFile ini;
  ini.LoadFromText("[C]\nHomRecepcionar=\n[D]\nX=1\n");
  TConfigWebServices ws;
  // Without a previous value, a loader that skipped empty keys would pass unnoticed.
  for (const auto& [nome, campo] : kServicos) ws.Homologacao.*campo = "antes";
  ws.CarregarUrlsHomologacao(ini, "C");  // present but empty
  // The other services fall back to Recepcionar, which is itself empty here, so they also become
  // "".
  for (const auto& [nome, campo] : kServicos) EXPECT_EQ(ws.Homologacao.*campo, "") << nome;
  ws.Producao.LinkURL = ws.Producao.NameSpace = ws.Producao.XMLNameSpace = ws.Producao.SoapAction = "antes";
  // Section D exists but holds just an unrelated key, while "semSecao" below does not exist at
  // all; both kinds of absence are covered.
  ws.CarregarLinkURLProducao(ini, "D");
  ws.CarregarNameSpaceProducao(ini, "semSecao");
  ws.CarregarXMLNameSpaceProducao(ini, "D");
  ws.CarregarSoapActionProducao(ini, "D");
  EXPECT_EQ(ws.Producao.LinkURL, "");
  EXPECT_EQ(ws.Producao.NameSpace, "");
  EXPECT_EQ(ws.Producao.XMLNameSpace, "");
  EXPECT_EQ(ws.Producao.SoapAction, "");
}

// Eight readers, one for each pairing of four fields with the two environments. All eight keys
// hold distinct values, so a reader with the wrong prefix or key returns a text that does not
// match.
TEST(NFSeWebServices, SingleFieldReaders) {
  TMemIniFile ini;
  ini.LoadFromText("[C]\nProLinkURL=pl\nHomLinkURL=hl\nProNameSpace=pn\nHomNameSpace=hn\n"
                   "ProXMLNameSpace=px\nHomXMLNameSpace=hx\nProSoapAction=ps\nHomSoapAction=hs\n"
                   "ProRecepcionar=pr\n");
  TConfigWebServices ws;
  using R = void (TConfigWebServices::*)(const vero::rtl::TCustomIniFile&, std::string_view);
  struct Caso {
    // Pointer to the member function under test, which lets one loop call all the readers, as they
    // share a signature.
    R leitor;
    bool producao;
    Campo campo;
    const char* esperado;
  } casos[] = {
      {&TConfigWebServices::CarregarLinkURLProducao, true, &TWebserviceInfo::LinkURL, "pl"},
      {&TConfigWebServices::CarregarLinkURLHomologacao, false, &TWebserviceInfo::LinkURL, "hl"},
      {&TConfigWebServices::CarregarNameSpaceProducao, true, &TWebserviceInfo::NameSpace, "pn"},
      {&TConfigWebServices::CarregarNameSpaceHomologacao, false, &TWebserviceInfo::NameSpace, "hn"},
      {&TConfigWebServices::CarregarXMLNameSpaceProducao, true, &TWebserviceInfo::XMLNameSpace, "px"},
      {&TConfigWebServices::CarregarXMLNameSpaceHomologacao, false, &TWebserviceInfo::XMLNameSpace, "hx"},
      {&TConfigWebServices::CarregarSoapActionProducao, true, &TWebserviceInfo::SoapAction, "ps"},
      {&TConfigWebServices::CarregarSoapActionHomologacao, false, &TWebserviceInfo::SoapAction, "hs"},
  };
  for (const Caso& c : casos) {
    // A new object for each reader, otherwise values left by the previous one would break the
    // checks that the rest is empty.
    TConfigWebServices w;
    (w.*c.leitor)(ini, "C");
    const TWebserviceInfo& lido = c.producao ? w.Producao : w.Homologacao;
    const TWebserviceInfo& outro = c.producao ? w.Homologacao : w.Producao;
    EXPECT_EQ(lido.*c.campo, c.esperado);
    // The same field in the other environment must stay empty, although the section does hold a
    // key for it.
    EXPECT_EQ(outro.*c.campo, "");
    // The section does have a ProRecepcionar key, so this would be "pr" if a reader also loaded
    // service addresses.
    EXPECT_EQ(lido.Recepcionar, "");  // one field only
  }
}

// These readers take a service name and no section, since they read from [PadraoNacional]. Each
// call fills a single field in a single environment.
TEST(NFSeWebServices, NationalStandardReaders) {
  TMemIniFile ini;
  // Two decoys: ProRecepcionar=nao would appear in other fields if the Recepcionar fallback
  // applied here, and the [C] entry would appear if the wrong section were read.
  ini.LoadFromText("[PadraoNacional]\n"
                   "ProConsultarNFSeRps=p1\nHomConsultarNFSeRps=h1\nProConsultarNFSePorChave=p2\n"
                   "HomConsultarNFSePorChave=h2\nProEnviarEvento=p3\nHomEnviarEvento=h3\nProConsultarEvento=p4\n"
                   "HomConsultarEvento=h4\nProConsultarDFe=p5\nHomConsultarDFe=h5\nProConsultarParam=p6\n"
                   "HomConsultarParam=h6\nProObterDANFSE=p7\nHomObterDANFSE=h7\nProRecepcionar=nao\n"
                   "[C]\nProConsultarNFSeRps=cidade\n");
  // The service name and the key can differ in spelling: "ConsultarNFSeRPS" is the accepted name,
  // while the key and the field end in "Rps".
  const struct {
    const char* servico;
    Campo campo;
    const char* pro;
    const char* hom;
  } casos[] = {
      {"ConsultarNFSeRPS", &TWebserviceInfo::ConsultarNFSeRps, "p1", "h1"},
      {"ConsultarNFSePorChave", &TWebserviceInfo::ConsultarNFSePorChave, "p2", "h2"},
      {"EnviarEvento", &TWebserviceInfo::EnviarEvento, "p3", "h3"},
      {"ConsultarEvento", &TWebserviceInfo::ConsultarEvento, "p4", "h4"},
      {"ConsultarDFe", &TWebserviceInfo::ConsultarDFe, "p5", "h5"},
      {"ConsultarParam", &TWebserviceInfo::ConsultarParam, "p6", "h6"},
      {"ObterDANFSE", &TWebserviceInfo::ObterDANFSE, "p7", "h7"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.servico);
    TConfigWebServices ws;
    ws.CarregarUrlProducaoPadraoNacional(ini, c.servico);
    EXPECT_EQ(ws.Producao.*c.campo, c.pro);
    // Has to be checked before the homologation reader runs on the next line and fills this very
    // field.
    EXPECT_EQ(ws.Homologacao.*c.campo, "");
    ws.CarregarUrlHomologacaoPadraoNacional(ini, c.servico);
    EXPECT_EQ(ws.Homologacao.*c.campo, c.hom);
    for (const auto& [nome, campo] : kServicos) {
      // Compares pointers to members, so the field just loaded is skipped by identity, whatever
      // its spelling in the table.
      if (campo != c.campo) {
        EXPECT_EQ(ws.Producao.*campo, "") << nome;
      }
    }
  }
  // A key absent from the section overwrites with "".
  TMemIniFile vazio;
  vazio.LoadFromText("[PadraoNacional]\nX=1\n");
  TConfigWebServices ws;
  // Stored first so that the empty result shows an overwrite and not an untouched field.
  ws.Producao.ObterDANFSE = "antes";
  ws.CarregarUrlProducaoPadraoNacional(vazio, "ObterDANFSE");
  EXPECT_EQ(ws.Producao.ObterDANFSE, "");
}

// Names are matched exactly, letter case included, and one that does not match raises an
// exception. "ConsultarNFSeRps" is rejected even though it is the spelling of the INI key, because
// the service is called "ConsultarNFSeRPS".
TEST(NFSeWebServices, NationalStandardUnknownService) {
  // Left empty on purpose: an absent key merely yields "", so the exception must come from the
  // name itself.
  TMemIniFile ini;
  TConfigWebServices ws;
  for (const char* nome : {"ConsultarNFSe", "consultarnfserps", "", "ConsultarNFSeRps"}) {
    try {
      ws.CarregarUrlProducaoPadraoNacional(ini, nome);
      // Reached only if nothing was thrown; without it the production check would pass silently in
      // that case.
      ADD_FAILURE() << nome;
    } catch (const vero::foundation::EVozuException& e) {
      // The message ends with the rejected name as given, so for the empty name it stops after the
      // colon and the blank.
      EXPECT_EQ(std::string(e.what()), std::string("Valor string inválido para TServicoAPIPadraoNacional: ") + nome);
    }
    EXPECT_THROW(ws.CarregarUrlHomologacaoPadraoNacional(ini, nome), vero::foundation::EVozuException);
  }
}

// ======== loading by the provider ========

// A small services INI of our own: city 1111111 of provider Prov, city
// 2222222 with its own addresses, and the national section.
constexpr const char* kServicosIni =
    "[1111111]\n"
    "Nome=Cidade Um\n"
    "Provedor=Prov\n"
    "Params=AliasCidade:UM|ServicosPadraoNacional:ConsultarNFSeRps,ConsultarEvento,ObterDANFSE|"
    "ServicosAPIPropria:ConsultarEvento\n"
    "ProRecepcionar=http://127.0.0.1:1/cidade\n"
    "ProNameSpace=ns-cidade\n"
    "[2222222]\n"
    "Nome=Cidade Dois\n"
    "HomRecepcionar=http://127.0.0.1:2/cidade\n"
    "ProLinkURL=link-cidade\n"
    "[Prov]\n"
    "Params=AliasCidade:PROV|Dividir100:\n"
    "ProRecepcionar=http://127.0.0.1:3/prov\n"
    "ProGerarNFSe=http://127.0.0.1:3/prov-gerar\n"
    "HomRecepcionar=http://127.0.0.1:4/prov-hom\n"
    "ProLinkURL=link-prov\n"
    "ProNameSpace=ns-prov\n"
    "HomNameSpace=ns-prov-hom\n"
    "ProXMLNameSpace=xml-prov\n"
    "ProSoapAction=acao-prov\n"
    "[ProvAPI]\n"
    "Params=APIPropria:\n"
    "ProRecepcionar=http://127.0.0.1:5/api\n"
    "HomRecepcionar=http://127.0.0.1:6/api-hom\n"
    "HomLinkURL=link-api\n"
    "[PadraoNacional]\n"
    "ProRecepcionar=http://127.0.0.1:7/nac\n"
    "ProConsultarNFSeRps=http://127.0.0.1:7/nac-rps\n"
    "HomConsultarNFSeRps=http://127.0.0.1:8/nac-rps-hom\n"
    "ProConsultarEvento=http://127.0.0.1:7/nac-evento\n"
    "ProObterDANFSE=http://127.0.0.1:7/nac-danfse\n"
    "ProLinkURL=link-nac\n"
    "HomLinkURL=link-nac-hom\n";

// Holds what CarregarURL fills: the general record receives the parameters and the other one the
// addresses.
struct Carregado {
  TConfigGeral geral;
  TConfigWebServices ws;
};

// Runs one full load from the shared text, with a new INI and new records, so the tests do not
// influence each other. Without a type the provider is proNenhum, which leaves out the special
// treatment of the national provider.
Carregado Carregar(const char* cidade, const char* provedor, TnfseProvedor tipo = TnfseProvedor::proNenhum) {
  TMemIniFile ini;
  ini.LoadFromText(kServicosIni);
  Carregado c;
  // Must be set before the call, because CarregarURL consults the provider type to decide whether
  // the city's addresses are kept.
  c.geral.Provedor = tipo;
  CarregarURL(ini, cidade, provedor, c.geral, c.ws);
  return c;
}

// Follows the full precedence: city first, then provider where the city gave nothing, then the
// national services the city lists, then the national links for what is still empty.
TEST(NFSeCarregarURL, CityFirstThenProvider) {
  const Carregado c = Carregar("1111111", "Prov");
  // The city gives production; homologation, empty there, comes from the provider.
  EXPECT_EQ(c.ws.Producao.Recepcionar, "http://127.0.0.1:1/cidade");
  // The choice is made for the whole set, not field by field. The city supplies just
  // ProRecepcionar, so GerarNFSe takes that address and the provider's own ProGerarNFSe is not
  // used.
  EXPECT_EQ(c.ws.Producao.GerarNFSe, "http://127.0.0.1:1/cidade");
  EXPECT_EQ(c.ws.Homologacao.Recepcionar, "http://127.0.0.1:4/prov-hom");
  EXPECT_EQ(c.ws.Homologacao.CancelarNFSe, "http://127.0.0.1:4/prov-hom");
  // National services listed by the city, except the one kept on the own API.
  EXPECT_EQ(c.ws.Producao.ConsultarNFSeRps, "http://127.0.0.1:7/nac-rps");
  // One listed service replaces both environments, each from its own key in the national section.
  EXPECT_EQ(c.ws.Homologacao.ConsultarNFSeRps, "http://127.0.0.1:8/nac-rps-hom");
  EXPECT_EQ(c.ws.Producao.ObterDANFSE, "http://127.0.0.1:7/nac-danfse");
  // Being listed, the service is overwritten with "" and loses the provider address that the other
  // homologation services have.
  EXPECT_EQ(c.ws.Homologacao.ObterDANFSE, "");  // the national section has no such key
  // The city names this service in both lists, and ServicosAPIPropria prevails over
  // ServicosPadraoNacional.
  EXPECT_EQ(c.ws.Producao.ConsultarEvento, "http://127.0.0.1:1/cidade");
  // Not in either list, so it keeps the address from the city's Recepcionar.
  EXPECT_EQ(c.ws.Producao.ConsultarNFSePorChave, "http://127.0.0.1:1/cidade");
  // Link: empty in the city, taken from the provider; homologation from the national section.
  EXPECT_EQ(c.ws.Producao.LinkURL, "link-prov");
  // Neither the city nor the provider has HomLinkURL, which leaves the national value as the last
  // resort.
  EXPECT_EQ(c.ws.Homologacao.LinkURL, "link-nac-hom");
  // Namespaces and actions only where the city left them empty.
  EXPECT_EQ(c.ws.Producao.NameSpace, "ns-cidade");
  // Decided per environment: the city's ProNameSpace does not stop the homologation one from
  // coming from the provider.
  EXPECT_EQ(c.ws.Homologacao.NameSpace, "ns-prov-hom");
  EXPECT_EQ(c.ws.Producao.XMLNameSpace, "xml-prov");
  EXPECT_EQ(c.ws.Producao.SoapAction, "acao-prov");
  // No section has a HomSoapAction key, so it stays empty.
  EXPECT_EQ(c.ws.Homologacao.SoapAction, "");
  // Parameters: the city's entries first.
  EXPECT_EQ(c.geral.Params.ValorParametro("AliasCidade"), "UM");
  EXPECT_TRUE(c.geral.Params.TemParametro("Dividir100"));
  // The provider's text, because its section is loaded last; the city's entries nevertheless
  // remain in the list.
  EXPECT_EQ(c.geral.Params.Params(), "AliasCidade:PROV|Dividir100:");
}

TEST(NFSeCarregarURL, NationalProviderTakesProviderSection) {
  // The national provider reloads both sets and the links from its section,
  // then the links from the national section.
  const Carregado c = Carregar("2222222", "Prov", TnfseProvedor::proPadraoNacional);
  EXPECT_EQ(c.ws.Producao.Recepcionar, "http://127.0.0.1:3/prov");
  // The provider section has a key for this service, so it does not fall back to that section's
  // Recepcionar.
  EXPECT_EQ(c.ws.Producao.GerarNFSe, "http://127.0.0.1:3/prov-gerar");
  // The city has a homologation address of its own, ending in ":2/cidade", and it is replaced
  // here; compare the second load below.
  EXPECT_EQ(c.ws.Homologacao.Recepcionar, "http://127.0.0.1:4/prov-hom");
  // The national link wins over both "link-cidade" and "link-prov", so for this provider type it
  // is applied even where a link was already present.
  EXPECT_EQ(c.ws.Producao.LinkURL, "link-nac");
  EXPECT_EQ(c.ws.Homologacao.LinkURL, "link-nac-hom");
  // Another provider keeps what the city gave.
  const Carregado o = Carregar("2222222", "Prov");
  EXPECT_EQ(o.ws.Homologacao.Recepcionar, "http://127.0.0.1:2/cidade");
  // The city has no production address, so that set is empty and is filled from the provider,
  // while its homologation set is left alone.
  EXPECT_EQ(o.ws.Producao.Recepcionar, "http://127.0.0.1:3/prov");
  EXPECT_EQ(o.ws.Producao.LinkURL, "link-cidade");
}

// Shows that the APIPropria parameter restores the rule of filling only what is empty, for service
// addresses but not for links.
TEST(NFSeCarregarURL, OwnApiKeepsCityAddresses) {
  // "APIPropria:" in the provider section: the city's set stays even for the
  // national provider; only an empty set is reloaded.
  const Carregado c = Carregar("2222222", "ProvAPI", TnfseProvedor::proPadraoNacional);
  EXPECT_EQ(c.ws.Homologacao.Recepcionar, "http://127.0.0.1:2/cidade");
  // City 2222222 has no ProRecepcionar, so this set is the empty one and comes from the ProvAPI
  // section.
  EXPECT_EQ(c.ws.Producao.Recepcionar, "http://127.0.0.1:5/api");
  // The links still follow the national provider.
  EXPECT_EQ(c.ws.Producao.LinkURL, "link-nac");
  // The provider section offers "link-api" for this field, and it is still replaced by the
  // national link.
  EXPECT_EQ(c.ws.Homologacao.LinkURL, "link-nac-hom");
  EXPECT_TRUE(c.geral.Params.TemParametro("APIPropria"));
}

// A city and a provider without sections are not an error: the load finishes and leaves empty
// values.
TEST(NFSeCarregarURL, UnknownSectionsGiveEmpty) {
  const Carregado c = Carregar("9999999", "Nenhum");
  // The national section does contain service addresses, but they are not used, since no loaded
  // parameter lists a service in ServicosPadraoNacional.
  for (const auto& [nome, campo] : kServicos) {
    EXPECT_EQ(c.ws.Producao.*campo, "") << nome;
    EXPECT_EQ(c.ws.Homologacao.*campo, "") << nome;
  }
  EXPECT_EQ(c.ws.Producao.LinkURL, "link-nac");  // the national section still fills the links
  // Neither section has a Params key, and an empty text adds no entries.
  EXPECT_EQ(c.geral.Params.Entradas().size(), 0u);
}

}  // namespace
}  // namespace vero::documents::nfse
