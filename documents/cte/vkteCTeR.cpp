/*
 * Fills the CT-e object fCTe from the XML text held by the reader fLeitor. LerXml takes the Id and
 * the layout version from infCte, reads ide, and lets the type and model found there decide which
 * group readers run. These readers share one cursor: Grupo selects the nth occurrence of a tag at
 * a nesting level, and Campos and LerTabela then read from whichever group is selected. So a
 * group's own fields are read before a subgroup is opened. fVersaoDF and ide must be filled before
 * the other readers, because tags, fields and branches are chosen by them.
 */
#include "documents/cte/vkteCTeR.h"

#include <string>
#include <string_view>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/vknConversao.h"
#include "documents/core/xml/CamposLeitor.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/cte/CTeCampos.h"
#include "documents/cte/CTeCamposModais.h"
#include "documents/cte/CTeCamposNormal.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::cte {

namespace {

using F = vero::documents::TFormatoCampo;
using vero::documents::TLeitor;
using vero::documents::TVariant;
namespace conv = vero::documents::vknConversao;
namespace cv = vkteConversaoCTe;

// The typed readings of the current group.
class Campos : public vero::documents::TCamposLeitor {
 public:
  using TCamposLeitor::TCamposLeitor;

  // An empty or non-integer text fails.
  int TextoInteiro(std::string_view tag) { return TVariant(Texto(tag)).AsInteger(); }
  Currency Valor(std::string_view tag) { return Currency::FromDouble(Decimal(tag)); }
  // A time of day under the default format settings; empty or malformed fails.
  TDateTime Hora(std::string_view tag) { return vero::rtl::StrToTime(Texto(tag)); }
  // The CNPJ is tried first, and a missing or blank one falls back to the CPF, so one string holds
  // whichever the party has. The stop tag goes to both lookups; LerRem and LerDest pass one
  // because a nested place group can carry the same tags.
  std::string CNPJCPF(std::string_view parada = "") {
    std::string r = Texto("CNPJ", parada);
    if (vero::rtl::Trim(r).empty()) r = Texto("CPF", parada);
    return r;
  }
};

// The rows of a writer's table that the reader takes, read from the current
// group by the row's tag and format; decimals as NumeroOu.
template <typename G>
void LerTabela(TLeitor& L, G& grupo, vero::documents::Tabela<G> tabela) {
  // The caller must have selected the group first, because nothing here moves the cursor. That
  // also means the table has to be read before a subgroup of the same group is opened.
  for (const auto& c : tabela) {
    // A row without a tag or without a setter gives the reader nothing to look up or nowhere to
    // store it, so it is passed over.
    if (c.Tag.empty() || c.Membro.Atribuir == nullptr) continue;
    // Decimals are fetched as text and converted with 0 as the fallback, so a missing decimal
    // becomes 0 instead of stopping the load. Other formats go through the reader's own conversion
    // for that format.
    if (vero::documents::FormatoDecimal(c.Formato))
      c.Membro.Atribuir(grupo, TVariant(NumeroOu(L.LerCampo(F::fcEspecial, c.Tag).AsString(), 0)));
    else
      c.Membro.Atribuir(grupo, L.LerCampo(vero::documents::FormatoLeitura(c.Formato), c.Tag));
  }
}

// Reads the address lines and then the country rows from the same selected group. The caller opens
// the address group (enderToma, enderReme and so on), whose tag differs by party.
void EnderecoComPais(TLeitor& L, TEndereco& e) {
  LerTabela<TEndereco>(L, e, campos::kEnderecoLinhas<TEndereco>);
  LerTabela<TEndereco>(L, e, campos::kEnderecoPais);
}

// The address lines are shared with EnderecoComPais, but there are no country rows here. The phone
// row is optional: the issuer's address asks for it, while the origin and destination of a GTV-e
// do not.
void EnderecoSemPais(TLeitor& L, TEnderEmit& e, bool comFone) {
  LerTabela<TEnderEmit>(L, e, campos::kEnderecoLinhas<TEnderEmit>);
  if (comFone) LerTabela<TEnderEmit>(L, e, campos::kEnderEmitFone);
}

// Gate for what the 3.00 and 4.00 layouts have in common. A version outside these two takes the
// older path wherever this is tested.
bool Ve300ou400(TVersaoCTe v) { return v == TVersaoCTe::ve300 || v == TVersaoCTe::ve400; }

// The unit code is the ordinal of TUnidMed; there are six.
TUnidMed UnidadeMedida(const std::string& codigo) {
  // An empty or non-numeric code already fails in this conversion, so an infQ without cUnid stops
  // the load. The range test below then guards the cast: with six units the valid codes are 0 to
  // 5, and 6 or -1 throws.
  const int n = TVariant(codigo).AsInteger();
  if (n < 0 || n > static_cast<int>(TUnidMed::uMMBTU))
    throw vero::rtl::EConvertError("Valor string inválido para TUnidMed: " + codigo);
  return static_cast<TUnidMed>(n);
}

// A transport unit's own qtdRat: its cargo units carry one too, so only a
// qtdRat after the last cargo unit counts.
double QtdRatTransporte(const std::string& grupo) {
  // The search runs backwards, so the last closing tags in the group decide. If a transport unit
  // holds a cargo unit with 2.00 and then its own qtdRat of 5.00, the last qtdRat closes after the
  // last cargo unit and 5 is returned. Without its own, the last qtdRat closes inside the cargo
  // unit and the result is 0.
  const auto fimCarga = grupo.rfind("</infUnidCarga>");
  const auto abre = grupo.rfind("<qtdRat>");
  const auto fecha = grupo.rfind("</qtdRat>");
  if (fecha == std::string::npos || (fimCarga != std::string::npos && fecha < fimCarga)) return 0;
  // The opening tag is 8 characters long. The positions are unsigned, so this test keeps the
  // length fecha - abre - 8 from wrapping round. With the tag at 0 and the closing tag at 12, the
  // 4 characters from position 8 are taken.
  if (abre == std::string::npos || abre + 8 > fecha) return 0;
  return NumeroOu(grupo.substr(abre + 8, fecha - abre - 8), 0);
}

}  // namespace

// Runs the whole load. Errors surface as exceptions, raised here for a missing Id or version and
// by strict conversions further down, and fCTe may then be partly filled. The return value is true
// whenever the end is reached.
bool TCTeR::LerXml() {
  // The whole document is made the current group first, because the two attribute reads that
  // follow do not open a group of their own.
  fLeitor.SetGrupo(fLeitor.Arquivo());

  fCTe.infCte.Id = fLeitor.LerAtributo("Id=", "infCte").AsString();
  // The Id must yield an access key. An Id that is present but has no key to extract ends in the
  // same exception as a missing one.
  if (vero::documents::ExtrairChaveAcesso(fCTe.infCte.Id).empty())
    throw vero::rtl::Exception("Não encontrei o atributo: Id");

  // -1 is the fallback for a version that is missing or cannot be read as a number, so the next
  // line can tell that from a real version.
  fCTe.infCte.versao = NumeroOu(fLeitor.LerAtributo("versao=", "infCte").AsString(), -1);
  if (fCTe.infCte.versao == -1) throw vero::rtl::Exception("Não encontrei o atributo: versao");
  bool ok = false;
  // The version has to be known before LerIde, which already uses it to decide whether forPag,
  // indGlobalizado and indIEToma are read.
  fVersaoDF = cv::DblToVersaoCTe(ok, fCTe.infCte.versao);

  LerIde();

  // The type is tested before the model. GTV-e and simplified documents therefore take their own
  // lists of readers whatever ide.mod says, and the model only separates the remaining types: 57
  // has sender, dispatcher, receiver and recipient, while the last branch reads a single taker
  // instead.
  const auto tpCTe = fCTe.ide.tpCTe;
  if (tpCTe == cv::TvkteTipoCTe::tcGTVe) {
    LerCompl();
    LerEmit();
    LerRem();
    LerDest();
    LerOrigemDestino();
    LerDetGTV();
    LerAutXML();
    LerInfRespTec();
    LerInfCTeSupl();
    LerSignature();
    LerProtCTe();
  } else if (tpCTe == cv::TvkteTipoCTe::tcCTeSimp || tpCTe == cv::TvkteTipoCTe::tcSubstCTeSimpl) {
    // Cargo, deliveries, modal data, billing and taxes are all read inside LerSimplificado, which
    // is why LerImp is not called in this branch.
    LerCompl();
    LerEmit();
    LerToma();
    LerSimplificado();
    LerAutXML();
    LerInfRespTec();
    LerInfCTeSupl();
    LerProtCTe();
    LerSignature();
  } else if (fCTe.ide.mod == 57) {
    LerCompl();
    LerEmit();
    LerRem();
    LerExped();
    LerReceb();
    LerDest();
    LerVPrest();
    LerImp();
    LerInfCTeNorm();
    LerInfCteComp();
    LerInfCteAnu();
    LerAutXML();
    LerInfRespTec();
    LerInfCTeSupl();
    LerSignature();
    LerProtCTe();
  } else {
    LerCompl();
    LerEmit();
    LerToma();
    LerVPrest();
    LerImp();
    LerInfCTeNorm();
    LerInfCteComp();
    LerAutXML();
    LerInfRespTec();
    LerInfCTeSupl();
    LerSignature();
    LerProtCTe();
  }
  return true;
}

// ---- identification ----

void TCTeR::LerIde() {
  // Without an ide group nothing is filled and LerXml goes on to choose its branch from the values
  // ide already had.
  if (!Grupo(fLeitor, 1, "ide")) return;
  // Campos holds no group of its own. It reads whatever the reader has selected at the moment of
  // the call, so one object serves a whole method while Grupo moves from group to group.
  Campos c(fLeitor);
  TIde& i = fCTe.ide;
  i.cUF = c.Inteiro("cUF");
  // cCT and CFOP are converted strictly: a document that lacks either one, or has text that is not
  // an integer there, stops the load.
  i.cCT = c.TextoInteiro("cCT");
  i.CFOP = c.TextoInteiro("CFOP");
  i.natOp = c.Texto("natOp");
  // The payment form is taken in the 2.00 layout only, and only when present, so that an absent
  // tag leaves the field's initial value instead of going through the code conversion.
  if (fVersaoDF == TVersaoCTe::ve200 && !c.Texto("forPag").empty())
    i.forPag = c.Codigo<&cv::StrToTpFormaPagamento>("forPag");
  i.mod = c.Inteiro("mod");
  i.serie = c.Inteiro("serie");
  i.nCT = c.Inteiro("nCT");
  i.dhEmi = c.DataHora("dhEmi");
  i.tpImp = c.Codigo<&conv::StrToTpImp>("tpImp");
  i.tpEmis = c.Codigo<&conv::StrToTpEmis>("tpEmis");
  i.cDV = c.Inteiro("cDV");
  i.tpAmb = c.Codigo<&conv::StrToTpAmb>("tpAmb");
  i.tpCTe = c.Codigo<&cv::StrToTipoCTe>("tpCTe");
  i.procEmi = c.Codigo<&conv::StrToProcEmi>("procEmi");
  i.verProc = c.Texto("verProc");
  // Only the exact text 1 turns the flag on; a missing tag or another value gives tiNao. In the
  // older layout the field is not touched.
  if (Ve300ou400(fVersaoDF)) i.indGlobalizado = c.Texto("indGlobalizado") == "1" ? TIndicador::tiSim : TIndicador::tiNao;
  i.refCTE = c.Texto("refCTE");
  i.cMunEnv = c.Inteiro("cMunEnv");
  i.xMunEnv = c.Texto("xMunEnv");
  i.UFEnv = c.Texto("UFEnv");
  i.modal = c.Codigo<&conv::StrToModal>("modal");
  i.tpServ = c.Codigo<&cv::StrToTpServ>("tpServ");
  i.cMunIni = c.Inteiro("cMunIni");
  i.xMunIni = c.Texto("xMunIni");
  i.UFIni = c.Texto("UFIni");
  i.cMunFim = c.Inteiro("cMunFim");
  i.xMunFim = c.Texto("xMunFim");
  i.UFFim = c.Texto("UFFim");
  // The test for an empty text keeps the initial value when the tag is absent.
  if (!c.Texto("retira").empty()) i.retira = c.Codigo<&cv::StrToTpRetira>("retira");
  i.xDetRetira = c.Texto("xDetRetira");
  i.dhCont = c.DataHora("dhCont");
  i.xJust = c.Texto("xJust");
  if (Ve300ou400(fVersaoDF)) i.indIEToma = c.Codigo<&conv::StrToIndIEDest>("indIEToma");
  i.dhSaidaOrig = c.DataHora("dhSaidaOrig");
  i.dhChegadaDest = c.DataHora("dhChegadaDest");

  // From here on Grupo moves the cursor into subgroups, so fields that belong to ide itself have
  // to be read above this point. The loop asks for occurrence 1, 2, 3 and so on, and ends at the
  // first one not found; the other lists are read the same way.
  i.infPercurso.Clear();
  for (int n = 1; Grupo(fLeitor, 2, "infPercurso", n); ++n)
    LerTabela<TinfPercursoCollectionItem>(fLeitor, *i.infPercurso.New(), campos::kInfPercurso);

  // The taker group goes by three names. The tests short-circuit, so the first one found stays
  // selected and its inner toma code is the one read.
  if (Grupo(fLeitor, 2, "toma03") || Grupo(fLeitor, 2, "toma3") || Grupo(fLeitor, 2, "toma"))
    i.toma3.toma = c.Codigo<&cv::StrToTpTomador>("toma");

  // A taker who is none of the listed parties comes with full data. The code is copied to
  // toma3.toma as well, so that field holds the taker's role whichever kind of group the document
  // used.
  if (Grupo(fLeitor, 2, "toma4") || Grupo(fLeitor, 2, "tomaTerceiro")) {
    TToma4& t = i.toma4;
    t.toma = c.Codigo<&cv::StrToTpTomador>("toma");
    i.toma3.toma = t.toma;
    t.CNPJCPF = c.CNPJCPF();
    t.IE = c.Texto("IE");
    t.xNome = c.Texto("xNome");
    t.xFant = c.Texto("xFant");
    t.fone = c.Texto("fone");
    t.email = c.Texto("email");
    if (Grupo(fLeitor, 3, "enderToma")) EnderecoComPais(fLeitor, t.enderToma);
  }
}

// ---- complement ----

void TCTeR::LerCompl() {
  if (!Grupo(fLeitor, 1, "compl")) return;
  Campos c(fLeitor);
  // The member ends in an underscore because compl is a reserved alternative token in C++.
  TCompl& o = fCTe.compl_;
  o.xCaracAd = c.Texto("xCaracAd");
  o.xCaracSer = c.Texto("xCaracSer");
  o.xEmi = c.Texto("xEmi");
  o.origCalc = c.Texto("origCalc");
  o.destCalc = c.Texto("destCalc");
  o.xObs = c.Texto("xObs");

  if (Grupo(fLeitor, 2, "fluxo")) {
    o.fluxo.xOrig = c.Texto("xOrig");
    o.fluxo.xDest = c.Texto("xDest");
    o.fluxo.xRota = c.Texto("xRota");
    o.fluxo.pass.Clear();
    for (int n = 1; Grupo(fLeitor, 3, "pass", n); ++n)
      LerTabela<TPassCollectionItem>(fLeitor, *o.fluxo.pass.New(), campos::kPass);
  }

  // Both kinds are set to not informed before Entrega is looked for, so a compl without delivery
  // data still leaves a definite state. The date and the time are independent: one of the three
  // date groups sets TipoData and one of the three time groups sets TipoHora. If several of a kind
  // were present, the last one tested would win.
  TEntrega& e = o.Entrega;
  e.TipoData = cv::TvkteTipoDataPeriodo::tdNaoInformado;
  e.TipoHora = cv::TvkteTipoHorarioIntervalo::thNaoInformado;
  if (Grupo(fLeitor, 2, "Entrega")) {
    if (Grupo(fLeitor, 3, "semData")) {
      e.TipoData = cv::TvkteTipoDataPeriodo::tdSemData;
      e.semData.tpPer = c.Codigo<&cv::StrToTpDataPeriodo>("tpPer");
    }
    if (Grupo(fLeitor, 3, "comData")) {
      e.TipoData = cv::TvkteTipoDataPeriodo::tdNaData;
      e.comData.tpPer = c.Codigo<&cv::StrToTpDataPeriodo>("tpPer");
      e.comData.dProg = c.Data("dProg");
    }
    if (Grupo(fLeitor, 3, "noPeriodo")) {
      e.TipoData = cv::TvkteTipoDataPeriodo::tdNoPeriodo;
      e.noPeriodo.tpPer = c.Codigo<&cv::StrToTpDataPeriodo>("tpPer");
      e.noPeriodo.dIni = c.Data("dIni");
      e.noPeriodo.dFim = c.Data("dFim");
    }
    if (Grupo(fLeitor, 3, "semHora")) {
      e.TipoHora = cv::TvkteTipoHorarioIntervalo::thSemHorario;
      e.semHora.tpHor = c.Codigo<&cv::StrToTpHorarioIntervalo>("tpHor");
    }
    if (Grupo(fLeitor, 3, "comHora")) {
      e.TipoHora = cv::TvkteTipoHorarioIntervalo::thNoHorario;
      e.comHora.tpHor = c.Codigo<&cv::StrToTpHorarioIntervalo>("tpHor");
      // The time conversion is strict, so a comHora group with an empty or malformed hProg stops
      // the load. The same holds for hIni and hFim below.
      e.comHora.hProg = c.Hora("hProg");
    }
    if (Grupo(fLeitor, 3, "noInter")) {
      e.TipoHora = cv::TvkteTipoHorarioIntervalo::thNoIntervalo;
      e.noInter.tpHor = c.Codigo<&cv::StrToTpHorarioIntervalo>("tpHor");
      e.noInter.hIni = c.Hora("hIni");
      e.noInter.hFim = c.Hora("hFim");
    }
  }

  // Both observation lists have the same shape, so one lambda fills either. The field name is an
  // attribute of the group itself, while the text is a child tag.
  auto observacoes = [&](std::string_view tag, TObsContCollection& lista) {
    lista.Clear();
    for (int n = 1; Grupo(fLeitor, 2, tag, n); ++n) {
      auto* item = lista.New();
      item->xCampo = fLeitor.LerAtributo("xCampo").AsString();
      item->xTexto = c.Texto("xTexto");
    }
  };
  observacoes("ObsCont", o.ObsCont);
  observacoes("ObsFisco", o.ObsFisco);
}

// ---- parties ----

void TCTeR::LerEmit() {
  if (!Grupo(fLeitor, 1, "emit")) return;
  Campos c(fLeitor);
  TEmit& e = fCTe.emit;
  e.CNPJ = c.Texto("CNPJ");
  e.IE = c.Texto("IE");
  e.IEST = c.Texto("IEST");
  e.xNome = c.Texto("xNome");
  e.xFant = c.Texto("xFant");
  // Read only when present, so a document without CRT keeps the initial value.
  if (!c.Texto("CRT").empty()) e.CRT = c.Codigo<&cv::StrToCRTCTe>("CRT");
  if (Grupo(fLeitor, 2, "enderEmit")) EnderecoSemPais(fLeitor, e.enderEmit, true);
}

// Reads the taker group that stands directly under the document, which is separate from the taker
// inside ide. It does nothing in the older layout, and it relies on ide.tpCTe to know how the
// group ends.
void TCTeR::LerToma() {
  if (!Ve300ou400(fVersaoDF)) return;
  const bool simplificado =
      fCTe.ide.tpCTe == cv::TvkteTipoCTe::tcCTeSimp || fCTe.ide.tpCTe == cv::TvkteTipoCTe::tcSubstCTeSimpl;
  // The simplified taker holds a field "toma" of its own: its end is the
  // closing tag followed by infCarga.
  if (fLeitor.LerGrupo(1, "toma", simplificado ? "toma><infCarga" : "").empty()) return;
  Campos c(fLeitor);
  TToma& t = fCTe.toma;
  t.toma = c.Codigo<&cv::StrToTpTomador>("toma");
  t.indIEToma = c.Codigo<&conv::StrToIndIEDest>("indIEToma");
  t.CNPJCPF = c.CNPJCPF();
  t.IE = c.Texto("IE");
  t.xNome = c.Texto("xNome");
  t.xFant = c.Texto("xFant");
  t.ISUF = c.Texto("ISUF");
  t.fone = c.Texto("fone");
  t.email = c.Texto("email");
  if (Grupo(fLeitor, 2, "enderToma")) EnderecoComPais(fLeitor, t.enderToma);
}

void TCTeR::LerRem() {
  if (!Grupo(fLeitor, 1, "rem")) return;
  Campos c(fLeitor);
  TRem& r = fCTe.rem;
  // A collection place nested in rem may carry its own CNPJ or CPF and its own name. Passing
  // locColeta as the stop tag keeps those from being taken as the sender's.
  r.CNPJCPF = c.CNPJCPF("locColeta");
  r.IE = c.Texto("IE");
  r.xNome = c.Texto("xNome", "locColeta");
  r.xFant = c.Texto("xFant");
  r.fone = c.Texto("fone");
  r.email = c.Texto("email");
  if (Grupo(fLeitor, 2, "enderReme")) EnderecoComPais(fLeitor, r.enderReme);
}

void TCTeR::LerExped() {
  if (!Grupo(fLeitor, 1, "exped")) return;
  Campos c(fLeitor);
  TExped& x = fCTe.exped;
  x.CNPJCPF = c.CNPJCPF();
  x.IE = c.Texto("IE");
  x.xNome = c.Texto("xNome");
  x.fone = c.Texto("fone");
  x.email = c.Texto("email");
  if (Grupo(fLeitor, 2, "enderExped")) EnderecoComPais(fLeitor, x.enderExped);
}

void TCTeR::LerReceb() {
  if (!Grupo(fLeitor, 1, "receb")) return;
  Campos c(fLeitor);
  TReceb& r = fCTe.receb;
  r.CNPJCPF = c.CNPJCPF();
  r.IE = c.Texto("IE");
  r.xNome = c.Texto("xNome");
  r.fone = c.Texto("fone");
  r.email = c.Texto("email");
  if (Grupo(fLeitor, 2, "enderReceb")) EnderecoComPais(fLeitor, r.enderReceb);
}

// Reads the recipient first, then its address, then the delivery place as a group of its own. The
// document number and the name are looked up with locEnt as the stop tag, because locEnt has the
// same two tags, which are read into d.locEnt further down.
void TCTeR::LerDest() {
  if (!Grupo(fLeitor, 1, "dest")) return;
  Campos c(fLeitor);
  TDest& d = fCTe.dest;
  d.CNPJCPF = c.CNPJCPF("locEnt");
  d.IE = c.Texto("IE");
  d.xNome = c.Texto("xNome", "locEnt");
  d.fone = c.Texto("fone");
  d.ISUF = c.Texto("ISUF");
  d.email = c.Texto("email");
  if (Grupo(fLeitor, 2, "enderDest")) EnderecoComPais(fLeitor, d.enderDest);
  if (Grupo(fLeitor, 2, "locEnt")) {
    TLocEnt& l = d.locEnt;
    l.CNPJCPF = c.CNPJCPF();
    l.xNome = c.Texto("xNome");
    l.xLgr = c.Texto("xLgr");
    l.nro = c.Texto("nro");
    l.xCpl = c.Texto("xCpl");
    l.xBairro = c.Texto("xBairro");
    l.cMun = c.Inteiro("cMun");
    l.xMun = c.Texto("xMun");
    l.UF = c.Texto("UF");
  }
}

// ---- GTV-e ----

void TCTeR::LerOrigemDestino() {
  // The two places are plain addresses without country, and the phone is left out for both. Either
  // one may be missing without affecting the other.
  if (Grupo(fLeitor, 1, "origem")) EnderecoSemPais(fLeitor, fCTe.origem, false);
  if (Grupo(fLeitor, 1, "destino")) EnderecoSemPais(fLeitor, fCTe.destino, false);
}

void TCTeR::LerDetGTV() {
  if (!Grupo(fLeitor, 1, "detGTV")) return;
  Campos c(fLeitor);
  TdetGTV& d = fCTe.detGTV;
  // qCarga belongs to detGTV itself, so it is read before the loops select infEspecie and
  // infVeiculo.
  d.qCarga = c.Decimal("qCarga");
  d.infEspecie.Clear();
  for (int n = 1; Grupo(fLeitor, 2, "infEspecie", n); ++n) {
    LerTabela<TinfEspecieCollectionItem>(fLeitor, *d.infEspecie.New(), campos::kInfEspecie);
  }
  d.infVeiculo.Clear();
  for (int n = 1; Grupo(fLeitor, 2, "infVeiculo", n); ++n) {
    LerTabela<TinfVeiculoCollectionItem>(fLeitor, *d.infVeiculo.New(), campos::kInfVeiculo);
  }
}

// ---- values and taxes ----

void TCTeR::LerComp(int ANivel, TCompCollection& ALista) {
  ALista.Clear();
  for (int n = 1; Grupo(fLeitor, ANivel, "Comp", n); ++n) {
    LerTabela<TCompCollectionItem>(fLeitor, *ALista.New(), campos::kComp);
  }
}

void TCTeR::LerVPrest() {
  if (!Grupo(fLeitor, 1, "vPrest")) return;
  // The totals of vPrest are read while it is still the selected group; LerComp then moves on to
  // its components.
  LerTabela<TVPrest>(fLeitor, fCTe.vPrest, campos::kVPrest);
  LerComp(2, fCTe.vPrest.Comp);
}

// Reads the taxes for three of the four paths: directly from LerXml for model 57 and for the last
// branch, and through LerSimplificado. The GTV-e path does not use it.
void TCTeR::LerImp() {
  if (!Grupo(fLeitor, 1, "imp")) return;
  Campos c(fLeitor);
  TImp& imp = fCTe.imp;
  LerTabela<TImp>(fLeitor, imp, campos::kImp);

  if (Grupo(fLeitor, 2, "ICMS")) {
    TICMS& icms = imp.ICMS;
    // The lambda is evaluated when called, after Grupo has selected a tax group, so it converts
    // the CST of that group and not one from the point where it is defined.
    auto cst = [&] { return c.Codigo<&conv::StrToICMSCST>("CST"); };
    // Both the group tag and the CST inside it must agree before anything is stored. A group
    // ICMS00 whose CST is not 00 leaves the ICMS record as it was. icms.CST then tells which of
    // the sub-records holds the figures.
    if (Grupo(fLeitor, 3, "ICMS00") && c.Texto("CST") == "00") {
      icms.CST = TCSTIcms::cst00;
      icms.ICMS00.CST = cst();
      icms.ICMS00.vBC = c.Valor("vBC");
      icms.ICMS00.pICMS = c.Valor("pICMS");
      icms.ICMS00.vICMS = c.Valor("vICMS");
    }
    if (Grupo(fLeitor, 3, "ICMS20") && c.Texto("CST") == "20") {
      icms.CST = TCSTIcms::cst20;
      icms.ICMS20.CST = cst();
      icms.ICMS20.pRedBC = c.Valor("pRedBC");
      icms.ICMS20.vBC = c.Valor("vBC");
      icms.ICMS20.pICMS = c.Valor("pICMS");
      icms.ICMS20.vICMS = c.Valor("vICMS");
      icms.ICMS20.vICMSDeson = c.Decimal("vICMSDeson");
      icms.ICMS20.cBenef = c.Texto("cBenef");
    }
    // One group serves three codes, so the text decides: 40, 41 or 51 each set their own value in
    // icms.CST, and another code is ignored.
    if (Grupo(fLeitor, 3, "ICMS45")) {
      const std::string s = c.Texto("CST");
      if (s == "40" || s == "41" || s == "51") {
        icms.CST = s == "40" ? TCSTIcms::cst40 : s == "41" ? TCSTIcms::cst41 : TCSTIcms::cst51;
        icms.ICMS45.CST = cst();
        icms.ICMS45.vICMSDeson = c.Decimal("vICMSDeson");
        icms.ICMS45.cBenef = c.Texto("cBenef");
      }
    }
    if (Grupo(fLeitor, 3, "ICMS60") && c.Texto("CST") == "60") {
      icms.CST = TCSTIcms::cst60;
      icms.ICMS60.CST = cst();
      icms.ICMS60.vBCSTRet = c.Valor("vBCSTRet");
      icms.ICMS60.vICMSSTRet = c.Valor("vICMSSTRet");
      icms.ICMS60.pICMSSTRet = c.Valor("pICMSSTRet");
      icms.ICMS60.vCred = c.Valor("vCred");
      icms.ICMS60.vICMSDeson = c.Decimal("vICMSDeson");
      icms.ICMS60.cBenef = c.Texto("cBenef");
    }
    if (Grupo(fLeitor, 3, "ICMS90") && c.Texto("CST") == "90") {
      icms.CST = TCSTIcms::cst90;
      icms.ICMS90.CST = cst();
      icms.ICMS90.pRedBC = c.Valor("pRedBC");
      icms.ICMS90.vBC = c.Valor("vBC");
      icms.ICMS90.pICMS = c.Valor("pICMS");
      icms.ICMS90.vICMS = c.Valor("vICMS");
      icms.ICMS90.vCred = c.Valor("vCred");
      icms.ICMS90.vICMSDeson = c.Decimal("vICMSDeson");
      icms.ICMS90.cBenef = c.Texto("cBenef");
    }
    // This group carries CST 90 just as ICMS90 does, so the code alone cannot separate them. The
    // group tag does, and icms.CST records cstICMSOutraUF while the sub-record keeps the converted
    // code.
    if (Grupo(fLeitor, 3, "ICMSOutraUF") && c.Texto("CST") == "90") {
      icms.CST = TCSTIcms::cstICMSOutraUF;
      icms.ICMSOutraUF.CST = cst();
      icms.ICMSOutraUF.pRedBCOutraUF = c.Valor("pRedBCOutraUF");
      icms.ICMSOutraUF.vBCOutraUF = c.Valor("vBCOutraUF");
      icms.ICMSOutraUF.pICMSOutraUF = c.Valor("pICMSOutraUF");
      icms.ICMSOutraUF.vICMSOutraUF = c.Valor("vICMSOutraUF");
      icms.ICMSOutraUF.vICMSDeson = c.Decimal("vICMSDeson");
      icms.ICMSOutraUF.cBenef = c.Texto("cBenef");
    }
    // Here the group tag alone identifies the case. The CST inside it is converted only for 3.00
    // and 4.00; for an older layout just indSN is read.
    if (Grupo(fLeitor, 3, "ICMSSN")) {
      icms.CST = TCSTIcms::cstICMSSN;
      if (Ve300ou400(fVersaoDF)) icms.ICMSSN.CST = cst();
      icms.ICMSSN.indSN = c.Inteiro("indSN");
    }
  }

  if (Grupo(fLeitor, 2, "ICMSUFFim")) {
    LerTabela<TICMSUFFim>(fLeitor, imp.ICMSUFFim, campos::kICMSUFFim);
    // A tag of the older layouts, not in the writer's table.
    imp.ICMSUFFim.pICMSInterPart = c.Valor("pICMSInterPart");
  }
  if (Grupo(fLeitor, 2, "infTribFed")) {
    LerTabela<TinfTribFed>(fLeitor, imp.infTribFed, campos::kInfTribFed);
  }
}

// ---- references and closing groups ----

void TCTeR::LerInfCteComp() {
  Campos c(fLeitor);
  if (fVersaoDF == TVersaoCTe::ve400) {
    fCTe.infCteCompLista.Clear();
    for (int n = 1; Grupo(fLeitor, 1, "infCteComp", n); ++n) fCTe.infCteCompLista.New()->chCTe = c.Texto("chCTe");
    return;
  }
  if (!Grupo(fLeitor, 1, "infCteComp")) return;
  fCTe.infCteComp.chCTe = c.Texto(fVersaoDF == TVersaoCTe::ve300 ? "chCTe" : "chave");
}

void TCTeR::LerInfCteAnu() {
  if (!Grupo(fLeitor, 1, "infCteAnu")) return;
  Campos c(fLeitor);
  LerTabela<TInfCteAnu>(fLeitor, fCTe.infCteAnu, campos::kInfCteAnu);
}

// Each autXML group adds one entry holding a CNPJ or, when that is blank, a CPF. The list is
// cleared even when the document has no such group.
void TCTeR::LerAutXML() {
  Campos c(fLeitor);
  fCTe.autXML.Clear();
  for (int n = 1; Grupo(fLeitor, 1, "autXML", n); ++n) fCTe.autXML.New()->CNPJCPF = c.CNPJCPF();
}

void TCTeR::LerInfRespTec() {
  if (!Grupo(fLeitor, 1, "infRespTec")) return;
  Campos c(fLeitor);
  TinfRespTec& r = fCTe.infRespTec;
  r.CNPJ = c.Texto("CNPJ");
  LerTabela<TinfRespTec>(fLeitor, r, campos::kInfRespTec);
  r.idCSRT = c.Inteiro("idCSRT");
  r.hashCSRT = c.Texto("hashCSRT");
}

void TCTeR::LerInfCTeSupl() {
  if (!Grupo(fLeitor, 1, "infCTeSupl")) return;
  Campos c(fLeitor);
  std::string q = c.Texto("qrCodCTe");
  // The text may come wrapped in a CDATA section. The opening marker is 9 characters long and the
  // closing one 3, and each is removed if found, so a wrapped abc is stored as plain abc and
  // unwrapped text passes unchanged.
  if (const auto p = q.find("<![CDATA["); p != std::string::npos) q.erase(p, 9);
  if (const auto p = q.find("]]>"); p != std::string::npos) q.erase(p, 3);
  fCTe.infCTeSupl.qrCodCTe = q;
}

void TCTeR::LerSignature() {
  // The signature tags are read without opening a group, so the whole document is selected first.
  // Otherwise they would be looked for in whichever group the previous reader left selected.
  fLeitor.SetGrupo(fLeitor.Arquivo());
  Campos c(fLeitor);
  fCTe.Signature.URI = fLeitor.LerAtributo("URI=", "Reference").AsString();
  fCTe.Signature.DigestValue = c.Texto("DigestValue");
  fCTe.Signature.SignatureValue = c.Texto("SignatureValue");
  fCTe.Signature.X509Certificate = c.Texto("X509Certificate");
}

// A document not yet accompanied by its protocol has no protCTe group, and procCTe then keeps its
// previous values.
void TCTeR::LerProtCTe() {
  if (!Grupo(fLeitor, 1, "protCTe")) return;
  Campos c(fLeitor);
  TProcCTe& p = fCTe.procCTe;
  p.tpAmb = c.Codigo<&conv::StrToTpAmb>("tpAmb");
  p.verAplic = c.Texto("verAplic");
  p.chCTe = c.Texto("chCTe");
  p.dhRecbto = c.DataHora("dhRecbto");
  p.nProt = c.Texto("nProt");
  p.digVal = c.Texto("digVal");
  p.cStat = c.Inteiro("cStat");
  p.xMotivo = c.Texto("xMotivo");
  p.cMsg = c.Inteiro("cMsg");
  p.xMsg = c.Texto("xMsg");
}

// ---- normal-CT-e contents ----

void TCTeR::LerInfCTeNorm() {
  if (!Grupo(fLeitor, 1, "infCTeNorm")) return;
  Campos c(fLeitor);
  TInfCTeNorm& n = fCTe.infCTeNorm;
  n.refCTeCanc = c.Texto("refCTeCanc");

  if (Grupo(fLeitor, 2, "infServico")) {
    n.infServico.xDescServ = c.Texto("xDescServ");
    n.infServico.qCarga = c.Valor("qCarga");
  }

  n.infDocRef.Clear();
  for (int i = 1; Grupo(fLeitor, 2, "infDocRef", i); ++i) {
    auto* d = n.infDocRef.New();
    d->nDoc = c.Digitos("nDoc");
    d->serie = c.Texto("serie");
    d->subserie = c.Texto("subserie");
    d->dEmi = c.Data("dEmi");
    d->vDoc = c.Valor("vDoc");
    d->chBPe = c.Texto("chBPe");
  }

  LerInfCarga(2, n.infCarga);

  // The three document lists are nested in infDoc, so they are read at level 3. They are cleared
  // inside their readers, which means an absent infDoc leaves the lists untouched.
  if (Grupo(fLeitor, 2, "infDoc")) {
    LerInfNF(3, n.infDoc.infNF);
    LerInfNFe(3, n.infDoc.infNFe);
    LerInfOutros(3, n.infDoc.infOutros);
  }

  // LerDocAnt starts at level 3 and does not open docAnt itself, so this selection must come right
  // before it.
  if (Grupo(fLeitor, 2, "docAnt")) LerDocAnt();

  n.seg.Clear();
  for (int i = 1; Grupo(fLeitor, 2, "seg", i); ++i) {
    auto* s = n.seg.New();
    s->respSeg = c.Codigo<&cv::StrToTpRspSeg>("respSeg");
    s->xSeg = c.Texto("xSeg");
    s->nApol = c.Texto("nApol");
    s->nAver = c.Texto("nAver");
    s->vCarga = c.Valor("vCarga");
  }

  // No test on ide.modal is needed: each of these readers looks for its own group and returns at
  // once if it is absent, so just the modal groups present in the document are filled.
  LerRodo(2, n.rodo);
  LerRodoOS(2, n.rodoOS);
  LerAereo(2, n.aereo);
  LerAquav(2, n.aquav);
  LerFerrov(2, n.ferrov);
  LerDuto(2, n.duto);
  LerMultimodal(2, n.multimodal);

  LerPeri(2, n.peri);

  n.veicNovos.Clear();
  for (int i = 1; Grupo(fLeitor, 2, "veicNovos", i); ++i) {
    LerTabela<TVeicNovosCollectionItem>(fLeitor, *n.veicNovos.New(), campos::kVeicNovos);
  }

  LerCobr(2, n.cobr);

  // The GTV-e components carry a type code as well as name and value, so they are read here and
  // not through LerComp. Their list needs no clearing, since it belongs to an item that was just
  // created.
  n.infGTVe.Clear();
  for (int i = 1; Grupo(fLeitor, 2, "infGTVe", i); ++i) {
    auto* g = n.infGTVe.New();
    g->chCTe = c.Texto("chCTe");
    for (int k = 1; Grupo(fLeitor, 3, "Comp", k); ++k) {
      auto* comp = g->Comp.New();
      comp->tpComp = c.Codigo<&cv::StrToTpComp>("tpComp");
      comp->vComp = c.Valor("vComp");
      comp->xComp = c.Texto("xComp");
    }
  }

  LerInfCteSub(2, n.infCteSub);

  if (Grupo(fLeitor, 2, "infGlobalizado")) LerTabela<TInfGlobalizado>(fLeitor, n.infGlobalizado, campos::kInfGlobalizado);

  if (Grupo(fLeitor, 2, "infServVinc")) {
    n.infServVinc.infCTeMultimodal.Clear();
    for (int i = 1; Grupo(fLeitor, 3, "infCTeMultimodal", i); ++i)
      LerTabela<TInfCTeMultimodalCollectionItem>(fLeitor, *n.infServVinc.infCTeMultimodal.New(),
                                                 campos::kInfCTeMultimodal);
  }
}

// Used at level 2 inside infCTeNorm and at level 1 for the simplified CT-e. The quantities are
// looked up one level below the cargo group, so they are at 3 or 2.
void TCTeR::LerInfCarga(int ANivel, TInfCarga& ACarga) {
  if (!Grupo(fLeitor, ANivel, "infCarga")) return;
  Campos c(fLeitor);
  ACarga.vCarga = c.Valor("vCarga");
  ACarga.proPred = c.Texto("proPred");
  ACarga.xOutCat = c.Texto("xOutCat");
  ACarga.vCargaAverb = c.Valor("vCargaAverb");
  ACarga.infQ.Clear();
  for (int n = 1; Grupo(fLeitor, ANivel + 1, "infQ", n); ++n) {
    auto* q = ACarga.infQ.New();
    q->cUnid = UnidadeMedida(c.Texto("cUnid"));
    q->tpMed = c.Texto("tpMed");
    q->qCarga = c.Valor("qCarga");
  }
}

// Reads cargo units at the level given, either inside a transport unit or directly inside a fiscal
// document; LerUnidades decides which. The seals are one level further down.
void TCTeR::LerUnidCarga(int ANivel, TinfUnidCargaCollection& ALista) {
  Campos c(fLeitor);
  ALista.Clear();
  for (int n = 1; Grupo(fLeitor, ANivel, "infUnidCarga", n); ++n) {
    auto* u = ALista.New();
    u->tpUnidCarga = c.Codigo<&conv::StrToUnidCarga>("tpUnidCarga");
    u->idUnidCarga = c.Texto("idUnidCarga");
    u->qtdRat = c.Decimal("qtdRat");
    for (int k = 1; Grupo(fLeitor, ANivel + 1, "lacUnidCarga", k); ++k) u->lacUnidCarga.New()->nLacre = c.Texto("nLacre");
  }
}

// Reads the transport and cargo units of a fiscal document whose own level is ANivel; any item
// type with infUnidTransp and infUnidCarga fits. For an infNF at level 3, transport units are at
// 4, their seals and cargo units at 5, and the cargo units' seals at 6. Being a template defined
// here, it is instantiated by the callers in this source file.
template <typename Item>
void TCTeR::LerUnidades(int ANivel, Item& AItem) {
  Campos c(fLeitor);
  AItem.infUnidTransp.Clear();
  int n = 1;
  for (; Grupo(fLeitor, ANivel + 1, "infUnidTransp", n); ++n) {
    auto* u = AItem.infUnidTransp.New();
    u->tpUnidTransp = c.Codigo<&conv::StrToUnidTransp>("tpUnidTransp");
    u->idUnidTransp = c.Texto("idUnidTransp");
    // The raw text of the transport unit is needed, so this must run while the unit is still the
    // selected group, before the loop below opens its seals.
    u->qtdRat = QtdRatTransporte(fLeitor.Grupo());
    u->lacUnidTransp.Clear();
    for (int k = 1; Grupo(fLeitor, ANivel + 2, "lacUnidTransp", k); ++k)
      u->lacUnidTransp.New()->nLacre = c.Texto("nLacre");
    LerUnidCarga(ANivel + 2, u->infUnidCarga);
  }
  // n is still 1 only if no transport unit was found. Just then are cargo units taken as direct
  // children of the document; otherwise they have already been read into the transport unit that
  // contains them.
  if (n == 1) LerUnidCarga(ANivel + 1, AItem.infUnidCarga);
}

void TCTeR::LerInfNF(int ANivel, TInfNFCollection& ALista) {
  Campos c(fLeitor);
  ALista.Clear();
  for (int n = 1; Grupo(fLeitor, ANivel, "infNF", n); ++n) {
    auto* d = ALista.New();
    d->nRoma = c.Texto("nRoma");
    d->nPed = c.Texto("nPed");
    // The cast names the signature wanted, because the name of an overloaded function alone cannot
    // be deduced as a template argument.
    d->mod = c.Codigo<static_cast<cv::TvkteModeloNF (*)(bool&, std::string_view)>(&cv::StrToTpModeloNF)>("mod");
    d->serie = c.Texto("serie");
    d->nDoc = c.Digitos("nDoc");
    d->dEmi = c.Data("dEmi");
    d->vBC = c.Valor("vBC");
    d->vICMS = c.Valor("vICMS");
    d->vBCST = c.Valor("vBCST");
    d->vST = c.Valor("vST");
    d->vProd = c.Valor("vProd");
    d->vNF = c.Valor("vNF");
    d->nCFOP = c.Inteiro("nCFOP");
    d->nPeso = c.Valor("nPeso");
    d->PIN = c.Texto("PIN");
    d->dPrev = c.Data("dPrev");
    // Comes last because it moves the cursor off this infNF. The document's own level is passed,
    // and LerUnidades adds the steps below it.
    LerUnidades(ANivel, *d);
  }
}

void TCTeR::LerInfNFe(int ANivel, TInfNFeCollection& ALista) {
  Campos c(fLeitor);
  ALista.Clear();
  for (int n = 1; Grupo(fLeitor, ANivel, "infNFe", n); ++n) {
    auto* d = ALista.New();
    d->chave = c.Texto("chave");
    // The key is accepted under either tag; chNFe is consulted when chave is missing or empty.
    if (d->chave.empty()) d->chave = c.Texto("chNFe");
    d->PIN = c.Texto("PIN");
    d->dPrev = c.Data("dPrev");
    LerUnidades(ANivel, *d);
  }
}

void TCTeR::LerInfOutros(int ANivel, TInfOutrosCollection& ALista) {
  Campos c(fLeitor);
  ALista.Clear();
  for (int n = 1; Grupo(fLeitor, ANivel, "infOutros", n); ++n) {
    auto* d = ALista.New();
    d->tpDoc = c.Codigo<&cv::StrToTpDocumento>("tpDoc");
    d->descOutros = c.Texto("descOutros");
    d->nDoc = c.Texto("nDoc");
    d->dEmi = c.Data("dEmi");
    d->vDocFisc = c.Valor("vDocFisc");
    d->dPrev = c.Data("dPrev");
    LerUnidades(ANivel, *d);
  }
}

// Walks three nested lists: issuers at level 3, their document sets at 4, and the paper and
// electronic documents at 5. Each loop asks again at its own level, so the outer ones can go on
// after the inner ones have moved the cursor. An issuer's fields are read before its first
// idDocAnt is opened.
void TCTeR::LerDocAnt() {
  Campos c(fLeitor);
  auto& emitentes = fCTe.infCTeNorm.docAnt.emiDocAnt;
  emitentes.Clear();
  for (int i = 1; Grupo(fLeitor, 3, "emiDocAnt", i); ++i) {
    auto* e = emitentes.New();
    e->CNPJCPF = c.CNPJCPF();
    e->IE = c.Texto("IE");
    e->UF = c.Texto("UF");
    e->xNome = c.Texto("xNome");
    for (int j = 1; Grupo(fLeitor, 4, "idDocAnt", j); ++j) {
      auto* id = e->idDocAnt.New();
      for (int k = 1; Grupo(fLeitor, 5, "idDocAntPap", k); ++k) {
        auto* p = id->idDocAntPap.New();
        p->tpDoc = c.Codigo<&cv::StrToTpDocumentoAnterior>("tpDoc");
        p->serie = c.Texto("serie");
        p->subser = c.Texto("subser");
        p->nDoc = c.Texto("nDoc");
        p->dEmi = c.Data("dEmi");
      }
      for (int k = 1; Grupo(fLeitor, 5, "idDocAntEle", k); ++k) {
        auto* el = id->idDocAntEle.New();
        // The key tag changed with the layout, and each has its own member: chCTe is filled for
        // 3.00 and 4.00, chave otherwise, and the other one stays as it was.
        if (Ve300ou400(fVersaoDF))
          el->chCTe = c.Texto("chCTe");
        else
          el->chave = c.Texto("chave");
      }
    }
  }
}

// ---- modals ----

void TCTeR::LerRodo(int ANivel, TRodo& ARodo) {
  if (!Grupo(fLeitor, ANivel, "rodo")) return;
  Campos c(fLeitor);
  const int sub = ANivel + 1;
  ARodo.RNTRC = c.Texto("RNTRC");
  ARodo.dPrev = c.Data("dPrev");
  // lota is converted only when present, so an absent tag keeps the initial value.
  if (!c.Texto("lota").empty()) ARodo.lota = c.Codigo<&cv::StrToTpLotacao>("lota");
  ARodo.CIOT = c.Texto("CIOT");

  ARodo.occ.Clear();
  for (int n = 1; Grupo(fLeitor, sub, "occ", n); ++n) {
    auto* o = ARodo.occ.New();
    o->serie = c.Texto("serie");
    o->nOcc = c.Inteiro("nOcc");
    o->dEmi = c.Data("dEmi");
    if (Grupo(fLeitor, sub + 1, "emiOcc")) {
      o->emiOcc.CNPJ = c.Texto("CNPJ");
      LerTabela<TEmiOCC>(fLeitor, o->emiOcc, campos::kEmiOcc);
    }
  }

  ARodo.valePed.Clear();
  for (int n = 1; Grupo(fLeitor, sub, "valePed", n); ++n) {
    LerTabela<TValePedCollectionItem>(fLeitor, *ARodo.valePed.New(), campos::kValePed);
  }

  ARodo.veic.Clear();
  for (int n = 1; Grupo(fLeitor, sub, "veic", n); ++n) {
    auto* v = ARodo.veic.New();
    v->cInt = c.Texto("cInt");
    v->RENAVAM = c.Texto("RENAVAM");
    v->placa = c.Texto("placa");
    v->tara = c.Inteiro("tara");
    v->capKG = c.Inteiro("capKG");
    v->capM3 = c.Inteiro("capM3");
    v->tpProp = c.Codigo<&cv::StrToTpPropriedade>("tpProp");
    v->tpVeic = c.Codigo<&cv::StrToTpVeiculo>("tpVeic");
    v->tpRod = c.Codigo<&conv::StrToTpRodado>("tpRod");
    v->tpCar = c.Codigo<&conv::StrToTpCarroceria>("tpCar");
    v->UF = c.Texto("UF");
    // The owner group repeats tags of the vehicle, such as UF and tpProp, so the vehicle's own
    // values are stored before prop is selected. The two tpProp fields also use different
    // converters.
    if (Grupo(fLeitor, sub + 1, "prop")) {
      v->prop.CNPJCPF = c.CNPJCPF();
      v->prop.RNTRC = c.Texto("RNTRC");
      v->prop.xNome = c.Texto("xNome");
      v->prop.IE = c.Texto("IE");
      v->prop.UF = c.Texto("UF");
      v->prop.tpProp = c.Codigo<&conv::StrToTpProp>("tpProp");
    }
  }

  ARodo.lacRodo.Clear();
  for (int n = 1; Grupo(fLeitor, sub, "lacRodo", n); ++n)
    LerTabela<TLacreCollectionItem>(fLeitor, *ARodo.lacRodo.New(), campos::kLacRodo);

  ARodo.moto.Clear();
  for (int n = 1; Grupo(fLeitor, sub, "moto", n); ++n) {
    LerTabela<TMotoCollectionItem>(fLeitor, *ARodo.moto.New(), campos::kMoto);
  }
}

void TCTeR::LerRodoOS(int ANivel, TRodoOS& ARodoOS) {
  if (!Grupo(fLeitor, ANivel, "rodoOS")) return;
  Campos c(fLeitor);
  ARodoOS.TAF = c.Texto("TAF");
  ARodoOS.NroRegEstadual = c.Texto("NroRegEstadual");
  // One vehicle is expected here, stored in a plain member, unlike the vehicle list that LerRodo
  // fills.
  if (Grupo(fLeitor, ANivel + 1, "veic")) {
    TVeicOS& v = ARodoOS.veic;
    v.placa = c.Texto("placa");
    v.RENAVAM = c.Texto("RENAVAM");
    v.UF = c.Texto("UF");
    if (Grupo(fLeitor, ANivel + 2, "prop")) {
      v.prop.CNPJCPF = c.CNPJCPF();
      v.prop.TAF = c.Texto("TAF");
      v.prop.NroRegEstadual = c.Texto("NroRegEstadual");
      v.prop.xNome = c.Texto("xNome");
      v.prop.IE = c.Texto("IE");
      v.prop.UF = c.Texto("UF");
      v.prop.tpProp = c.Codigo<&conv::StrToTpProp>("tpProp");
    }
  }
  if (Grupo(fLeitor, ANivel + 1, "infFretamento")) {
    ARodoOS.infFretamento.tpFretamento = c.Codigo<&cv::StrToTpFretamento>("tpFretamento");
    ARodoOS.infFretamento.dhViagem = c.DataHora("dhViagem");
  }
}

// Called with the level of the group's siblings, not its parent. For a normal CT-e with an aereo
// group it runs twice over the same peri groups, once into aereo.peri and once into
// infCTeNorm.peri.
void TCTeR::LerPeri(int ANivel, TPeriCollection& ALista) {
  Campos c(fLeitor);
  ALista.Clear();
  for (int n = 1; Grupo(fLeitor, ANivel, "peri", n); ++n) {
    auto* p = ALista.New();
    p->nONU = c.Texto("nONU");
    p->xNomeAE = c.Texto("xNomeAE");
    p->xClaRisco = c.Texto("xClaRisco");
    p->grEmb = c.Texto("grEmb");
    p->qTotProd = c.Texto("qTotProd");
    p->qVolTipo = c.Texto("qVolTipo");
    p->pontoFulgor = c.Texto("pontoFulgor");
    p->qTotEmb = c.Texto("qTotEmb");
    p->uniAP = c.Codigo<&cv::StrToTpUniMed>("uniAP");
  }
}

void TCTeR::LerAereo(int ANivel, TAereo& AAereo) {
  if (!Grupo(fLeitor, ANivel, "aereo")) return;
  Campos c(fLeitor);
  AAereo.nMinu = c.Inteiro("nMinu");
  AAereo.nOCA = c.Texto("nOCA");
  AAereo.dPrevAereo = c.Data("dPrevAereo");
  AAereo.xLAgEmi = c.Texto("xLAgEmi");
  AAereo.IdT = c.Texto("IdT");
  if (Grupo(fLeitor, ANivel + 1, "tarifa")) {
    LerTabela<TTarifa>(fLeitor, AAereo.tarifa, campos::kTarifa);
  }
  if (Grupo(fLeitor, ANivel + 1, "natCarga")) {
    AAereo.natCarga.xDime = c.Texto("xDime");
    AAereo.natCarga.cIMP = c.Texto("cIMP");
    // The handling codes are converted by a different function in the older layout, so the version
    // must be known before this loop.
    AAereo.natCarga.cInfManu.Clear();
    for (int n = 1; Grupo(fLeitor, ANivel + 2, "cInfManu", n); ++n)
      AAereo.natCarga.cInfManu.New()->cInfManu = Ve300ou400(fVersaoDF) ? c.Codigo<&cv::StrToTpInfManu>("cInfManu")
                                                                        : c.Codigo<&cv::StrToTpInfManuV2>("cInfManu");
  }
  // The dangerous goods are looked up in the whole enclosing group.
  LerPeri(ANivel, AAereo.peri);
}

void TCTeR::LerAquav(int ANivel, TAquav& AAquav) {
  if (!Grupo(fLeitor, ANivel, "aquav")) return;
  Campos c(fLeitor);
  const int sub = ANivel + 1;
  AAquav.vPrest = c.Valor("vPrest");
  AAquav.vAFRMM = c.Valor("vAFRMM");
  AAquav.nBooking = c.Texto("nBooking");
  AAquav.nCtrl = c.Texto("nCtrl");
  AAquav.xNavio = c.Texto("xNavio");
  AAquav.nViag = c.Texto("nViag");
  AAquav.direc = c.Codigo<&cv::StrToTpDirecao>("direc");
  AAquav.prtEmb = c.Texto("prtEmb");
  AAquav.prtTrans = c.Texto("prtTrans");
  AAquav.prtDest = c.Texto("prtDest");
  AAquav.tpNav = c.Codigo<&conv::StrToTpNavegacao>("tpNav");
  AAquav.irin = c.Texto("irin");

  AAquav.balsa.Clear();
  for (int n = 1; Grupo(fLeitor, sub, "balsa", n); ++n)
    LerTabela<TBalsaCollectionItem>(fLeitor, *AAquav.balsa.New(), campos::kBalsa);

  // Each container has its own seals and its own notes. The seals are one level below it, and the
  // notes one further down, inside infDoc, so for an aquav at level 2 they are at 4 and 5.
  AAquav.detCont.Clear();
  for (int n = 1; Grupo(fLeitor, sub, "detCont", n); ++n) {
    auto* d = AAquav.detCont.New();
    d->nCont = c.Texto("nCont");
    d->lacre.Clear();
    for (int k = 1; Grupo(fLeitor, sub + 1, "lacre", k); ++k) d->lacre.New()->nLacre = c.Texto("nLacre");
    if (Grupo(fLeitor, sub + 1, "infDoc")) {
      d->infDoc.infNF.Clear();
      for (int k = 1; Grupo(fLeitor, sub + 2, "infNF", k); ++k) {
        // "serie" also finds "Serie".
        LerTabela<TInfNFAquavCollectionItem>(fLeitor, *d->infDoc.infNF.New(), campos::kInfNFAquav);
      }
      d->infDoc.infNFe.Clear();
      for (int k = 1; Grupo(fLeitor, sub + 2, "infNFe", k); ++k) {
        LerTabela<TInfNFeAquavCollectionItem>(fLeitor, *d->infDoc.infNFe.New(), campos::kInfNFeAquav);
      }
    }
  }
}

void TCTeR::LerFerrov(int ANivel, TFerrov& AFerrov) {
  if (!Grupo(fLeitor, ANivel, "ferrov")) return;
  Campos c(fLeitor);
  const int sub = ANivel + 1;
  AFerrov.tpTraf = c.Codigo<&cv::StrToTpTrafego>("tpTraf");
  AFerrov.fluxo = c.Texto("fluxo");
  AFerrov.idTrem = c.Texto("idTrem");

  // The railways sit at a different depth depending on the layout, so the level is a parameter.
  // The address is read last in each one because opening it moves the cursor off the ferroEnv
  // group.
  auto ferrovias = [&](int nivel) {
    AFerrov.ferroEnv.Clear();
    for (int n = 1; Grupo(fLeitor, nivel, "ferroEnv", n); ++n) {
      auto* f = AFerrov.ferroEnv.New();
      f->CNPJ = c.Texto("CNPJ");
      f->cInt = c.Texto("cInt");
      f->IE = c.Texto("IE");
      f->xNome = c.Texto("xNome");
      if (Grupo(fLeitor, nivel + 1, "enderFerro")) {
        TEnderFerro& e = f->enderFerro;
        e.xLgr = c.Texto("xLgr");
        e.nro = c.Texto("nro");
        e.xCpl = c.Texto("xCpl");
        e.xBairro = c.Texto("xBairro");
        e.cMun = c.Inteiro("cMun");
        e.xMun = c.Texto("xMun");
        e.CEP = c.Inteiro("CEP");
        e.UF = c.Texto("UF");
      }
    }
  };

  // In 3.00 and 4.00 the freight value and the railways belong to trafMut: with ferrov at level 2,
  // trafMut is at 3 and the railways at 4. The return then skips the older fields, leaving
  // AFerrov.vFrete and the wagon list untouched.
  if (Ve300ou400(fVersaoDF)) {
    if (Grupo(fLeitor, sub, "trafMut")) {
      AFerrov.trafMut.respFat = c.Codigo<&cv::StrToTrafegoMutuo>("respFat");
      AFerrov.trafMut.ferrEmi = c.Codigo<&cv::StrToTrafegoMutuo>("ferrEmi");
      AFerrov.trafMut.vFrete = c.Valor("vFrete");
      AFerrov.trafMut.chCTeFerroOrigem = c.Texto("chCTeFerroOrigem");
      ferrovias(sub + 1);
    }
    return;
  }

  // In the older layout the freight value is a field of ferrov itself, so it is read before
  // trafMut is selected. The railways and the wagons are then siblings of trafMut, at level 3 when
  // ferrov is at 2.
  AFerrov.vFrete = c.Valor("vFrete");
  if (Grupo(fLeitor, sub, "trafMut")) {
    AFerrov.trafMut.respFat = c.Codigo<&cv::StrToTrafegoMutuo>("respFat");
    AFerrov.trafMut.ferrEmi = c.Codigo<&cv::StrToTrafegoMutuo>("ferrEmi");
  }
  ferrovias(sub);
  AFerrov.detVag.Clear();
  for (int n = 1; Grupo(fLeitor, sub, "detVag", n); ++n) {
    LerTabela<TDetVagCollectionItem>(fLeitor, *AFerrov.detVag.New(), campos::kDetVag);
  }
}

void TCTeR::LerDuto(int ANivel, TDuto& ADuto) {
  if (!Grupo(fLeitor, ANivel, "duto")) return;
  Campos c(fLeitor);
  // The contract fields of the newer layout are not read.
  LerTabela<TDuto>(fLeitor, ADuto, vero::documents::Trecho(campos::kDuto, "vTar", "dFim"));
}

void TCTeR::LerMultimodal(int ANivel, TMultimodal& AMultimodal) {
  if (!Grupo(fLeitor, ANivel, "multimodal")) return;
  Campos c(fLeitor);
  AMultimodal.COTM = c.Texto("COTM");
  AMultimodal.indNegociavel = c.Codigo<&cv::StrToindNegociavel>("indNegociavel");
  AMultimodal.xSeg = c.Texto("xSeg");
  AMultimodal.CNPJ = c.Texto("CNPJ");
  AMultimodal.nApol = c.Texto("nApol");
  AMultimodal.nAver = c.Texto("nAver");
}

// ---- billing and substitution ----

void TCTeR::LerCobr(int ANivel, TCobr& ACobr) {
  if (!Grupo(fLeitor, ANivel, "cobr")) return;
  // Read from the whole group, so inside its "fat".
  LerTabela<TFat>(fLeitor, ACobr.fat, campos::kFat);
  ACobr.dup.Clear();
  for (int n = 1; Grupo(fLeitor, ANivel + 1, "dup", n); ++n)
    LerTabela<TDupCollectionItem>(fLeitor, *ACobr.dup.New(), campos::kDup);
}

// Used at level 2 for the normal CT-e and at level 1 for the simplified one. The two taker groups
// are tested separately, and the paper note refNF is one level below tomaICMS, so its fields are
// read after the two keys of tomaICMS.
void TCTeR::LerInfCteSub(int ANivel, TInfCteSub& ASub) {
  if (!Grupo(fLeitor, ANivel, "infCteSub")) return;
  Campos c(fLeitor);
  ASub.chCte = c.Texto("chCte");
  if (Ve300ou400(fVersaoDF)) ASub.refCteAnu = c.Texto("refCteAnu");
  // An absent flag keeps its initial value instead of being converted.
  if (!c.Texto("indAlteraToma").empty()) ASub.indAlteraToma = c.Codigo<&conv::StrToIndicadorFlag>("indAlteraToma");
  if (Grupo(fLeitor, ANivel + 1, "tomaICMS")) {
    ASub.tomaICMS.refNFe = c.Texto("refNFe");
    ASub.tomaICMS.refCte = c.Texto("refCte");
    if (Grupo(fLeitor, ANivel + 2, "refNF")) {
      TRefNF& r = ASub.tomaICMS.refNF;
      r.CNPJCPF = c.CNPJCPF();
      r.mod = c.Texto("mod");
      r.serie = c.Inteiro("serie");
      r.subserie = c.Inteiro("subserie");
      r.nro = c.Inteiro("nro");
      r.valor = c.Valor("valor");
      r.dEmi = c.Data("dEmi");
    }
  }
  if (Grupo(fLeitor, ANivel + 1, "tomaNaoICMS")) LerTabela<TTomaNaoICMS>(fLeitor, ASub.tomaNaoICMS, campos::kTomaNaoICMS);
}

// ---- simplified CT-e ----

void TCTeR::LerSimplificado() {
  Campos c(fLeitor);
  LerInfCarga(1, fCTe.infCarga);

  fCTe.det.Clear();
  for (int n = 1; Grupo(fLeitor, 1, "det", n); ++n) {
    auto* d = fCTe.det.New();
    d->cMunIni = c.Inteiro("cMunIni");
    d->xMunIni = c.Texto("xMunIni");
    d->cMunFim = c.Inteiro("cMunFim");
    d->xMunFim = c.Texto("xMunFim");
    d->vPrest = c.Valor("vPrest");
    d->vRec = c.Valor("vRec");
    // The delivery's own fields are already stored at this point; from here on the readers move to
    // its components, its notes and its previous documents, which are at level 2.
    LerComp(2, d->Comp);
    LerInfNFe(2, d->infNFe);
    d->infDocAnt.Clear();
    for (int k = 1; Grupo(fLeitor, 2, "infDocAnt", k); ++k) {
      auto* a = d->infDocAnt.New();
      a->chCTe = c.Texto("chCTe");
      a->tpPrest = c.Codigo<&cv::StrToTpPrest>("tpPrest");
      a->infNFeTranspParcial.Clear();
      for (int j = 1; Grupo(fLeitor, 3, "infNFeTranspParcial", j); ++j)
        LerTabela<TinfNFeTranspParcialCollectionItem>(fLeitor, *a->infNFeTranspParcial.New(),
                                                      campos::kInfNFeTranspParcial);
    }
  }

  // Road, air and water are the modals read for a simplified CT-e. Each reader again returns at
  // once if its group is not there.
  if (Grupo(fLeitor, 1, "infModal")) {
    LerRodo(2, fCTe.infModal.rodo);
    LerAereo(2, fCTe.infModal.aereo);
    LerAquav(2, fCTe.infModal.aquav);
  }

  LerCobr(1, fCTe.cobr);
  LerInfCteSub(1, fCTe.infCteSub);
  LerImp();
  if (Grupo(fLeitor, 1, "total")) {
    LerTabela<Ttotal>(fLeitor, fCTe.total, campos::kTotal);
  }
}

}  // namespace vero::documents::cte
