/*
 * Builds the ideProcesso group of the process table event and fills the same model from an INI
 * text, both driven by field tables. An exclusion writes the identity rows alone; the other modes
 * add indAutoria, the suspensions and, for process type c2, the court. The reader stops after the
 * ideProcesso section when ADados is false.
 */
#include "documents/reinf/events/vknReinfR1070.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/reinf/events/vknReinfCampos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::reinf::r1070 {

namespace {

using namespace campos;

// The process's identity comes first: an exclusion writes only it.
inline constexpr TDescricaoCampo<TideProcesso> kIdeProcesso[] = {
    Linha<TideProcesso>("tpProc", F::fcTexto, 1, 1, M,
                        Codigo<&TideProcesso::tpProc, TpProcReinfToStr, StrToTpProcReinf>(), I::Codigo, "1"),
    Linha<TideProcesso>("nrProc", F::fcTexto, 1, 21, M, Membro<&TideProcesso::nrProc>()),
    Linha<TideProcesso>("iniValid", F::fcTexto, 7, 7, M, Membro<&TideProcesso::iniValid>()),
    Linha<TideProcesso>("fimValid", F::fcTexto, 7, 7, O, Membro<&TideProcesso::fimValid>()),
    // An empty text reads as the first code.
    Linha<TideProcesso>("indAutoria", F::fcTexto, 1, 1, O,
                        Codigo<&TideProcesso::indAutoria, IndAutoriaReinfToStr, StrToIndAutoriaReinf>(), I::Codigo),
};

// A suspension code is written only when it is a positive number, in 14
// digits.
std::string CodSuspEscrito(const std::string& ACodigo) {
  // Text that is not a whole number fails the conversion, so "", "abc", "0" and "-5" all give an
  // empty string, while "123" gives "00000000000123".
  int64_t n = 0;
  if (!vero::rtl::TryStrToInt64(ACodigo, n) || n <= 0) return {};
  return vero::foundation::Poem_Zeros(n, 14);
}

using TSusp = TinfoSuspCollectionItem;
inline constexpr TDescricaoCampo<TSusp> kInfoSusp[] = {
    Linha<TSusp>("codSusp", F::fcTexto, 14, 14, O, Ajustado<&TSusp::codSusp, CodSuspEscrito>()),
    Linha<TSusp>("indSusp", F::fcTexto, 2, 2, M, Codigo<&TSusp::indSusp, IndSuspReinfToStr, StrToIndSuspReinf>(),
                 I::Codigo, "01"),
    Linha<TSusp>("dtDecisao", F::fcData, 10, 10, M, Data<&TSusp::dtDecisao>(), I::Data, "0"),
    Linha<TSusp>("indDeposito", F::fcTexto, 1, 1, M,
                 Codigo<&TSusp::indDeposito, SimNaoReinfToStr, StrToSimNaoReinf>(), I::Codigo, "S"),
};
// The limit feeds only the alert raised after the loop in GerarInfoSusp: a list of 51 still has
// its 51 groups written.
constexpr int cLimiteInfoSusp = 50;
// Digits of the counter in the infoSusp section names.
constexpr int cDigitosInfoSusp = 2;

// The INI form names the state "UfVara".
constexpr TDescricaoCampo<TdadosProcJud> ChaveUfVara(TDescricaoCampo<TdadosProcJud> c) {
  // Only the INI key changes; the XML tag stays ufVara. The row is taken by value and returned,
  // which lets the table still be built at compile time.
  c.Ini.Chaves = "UfVara";
  return c;
}

// idVara's width follows the layout: the writer pads it (GerarDadosProcJud).
inline constexpr TDescricaoCampo<TdadosProcJud> kDadosProcJud[] = {
    ChaveUfVara(Linha<TdadosProcJud>("ufVara", F::fcTexto, 2, 2, M, Membro<&TdadosProcJud::ufVara>())),
    Linha<TdadosProcJud>("codMunic", F::fcInteiro, 7, 7, M, Membro<&TdadosProcJud::codMunic>(), I::Inteiro, "0"),
    Linha<TdadosProcJud>("idVara", F::fcTexto, 4, 4, M, Membro<&TdadosProcJud::idVara>(), I::Texto, "0"),
};

}  // namespace

void TevtTabProcesso::GerarDadosTabela() { GerarIdeProcesso(infoProcesso.ideProcesso); }

void TevtTabProcesso::GerarIdeProcesso(const TideProcesso& AIde) {
  TGerador& g = Gerador();
  g.GerarGrupo("ideProcesso");
  if (ModoLancamento == TModoLancamentoReinf::mlExclusao) {
    // The slice runs from tpProc to fimValid and so leaves out indAutoria, the row after them.
    // Moving a row across either end changes what an exclusion writes.
    GerarCampos(g, AIde, Trecho(kIdeProcesso, "tpProc", "fimValid"));
  } else {
    GerarCampos(g, AIde, kIdeProcesso);
    GerarInfoSusp(AIde.infoSusp);
    // Court data held for another process type stays in the model and is left out here.
    if (AIde.tpProc == TtpProcReinf::c2) GerarDadosProcJud(AIde.dadosProcJud);
  }
  g.GerarGrupo("/ideProcesso");
}

void TevtTabProcesso::GerarInfoSusp(const TinfoSuspCollection& ALista) {
  for (int i = 0; i < ALista.Count(); ++i) {
    Gerador().GerarGrupo("infoSusp");
    GerarCampos(Gerador(), *ALista.GetItem(i), kInfoSusp);
    Gerador().GerarGrupo("/infoSusp");
  }
  AlertaLimite(ALista.Count(), cLimiteInfoSusp, "infoSusp", "Lista de Informações de Suspensão");
}

void TevtTabProcesso::GerarDadosProcJud(const TdadosProcJud& ADados) {
  TGerador& g = Gerador();
  g.GerarGrupo("dadosProcJud");
  // idVara is kept out of this slice because its size is not known until the layout version is
  // looked at below.
  GerarCampos(g, ADados, Trecho(kDadosProcJud, "ufVara", "codMunic"));
  // The court took two digits before layout 1.04.00, four since.
  TDescricaoCampo<TdadosProcJud> idVara = CampoDe(kDadosProcJud, "idVara");
  // The size is set on a local copy, since the table itself is constant. An idVara of "7" is
  // written as "07" before v1_04_00 and as "0007" from that version on.
  idVara.Min = idVara.Max = VersaoDF < TVersaoReinf::v1_04_00 ? 2 : 4;
  GerarCampoValor(g, idVara, TVariant(vero::foundation::Poem_Zeros(ADados.idVara, idVara.Max)));
  g.GerarGrupo("/dadosProcJud");
}

void TevtTabProcesso::LerDadosTabelaIni(const vero::rtl::TCustomIniFile& AIni, bool ADados) {
  TideProcesso& ide = infoProcesso.ideProcesso;
  LerCamposIni(AIni, "ideProcesso", ide, kIdeProcesso);
  // Without ADados the suspension list and the court keep what they held.
  if (!ADados) return;
  // Each section handed over adds one item through New(); nothing in this method empties the list
  // first.
  LerListaIni(AIni, "infoSusp", cDigitosInfoSusp, "codSusp",
              [&](const std::string& secao) { LerCamposIni(AIni, secao, *ide.infoSusp.New(), kInfoSusp); });
  // Read whatever the process type; written only for a judicial one.
  if (SecaoIniPresente(AIni, "dadosProcJud", "UfVara"))
    LerCamposIni(AIni, "dadosProcJud", ide.dadosProcJud, kDadosProcJud);
}

}  // namespace vero::documents::reinf::r1070
