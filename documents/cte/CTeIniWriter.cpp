#include "documents/cte/CTeIniWriter.h"

#include <span>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/xml/QuebrasIni.h"
#include "documents/core/xml/VozuDFeException.h"
#include "documents/cte/CTeCampos.h"
#include "documents/cte/CTeCamposNormal.h"
#include "documents/cte/CTeIniSecoes.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::cte {

using vero::rtl::TCustomIniFile;
using namespace campos;
using namespace ini;
using TK = TTipoDocumentoIni;

namespace {

// A situation section: written when its group holds one of its codes.
template <typename G>
void GravarSituacao(TCustomIniFile& i, const std::string& secao, const G& grupo, Tabela<G> campos,
                    std::initializer_list<TCSTIcms> codigos) {
  bool dela = false;
  for (TCSTIcms c : codigos) dela = dela || grupo.CST == c;
  if (!dela) return;
  GravarCamposIni(i, secao, grupo, campos);
  if constexpr (requires { grupo.vICMSDeson; }) GravarCamposIni(i, secao, grupo, Tabela<G>(kDesoneracao<G>));
}

// The lines of the INI document, CR LF each, with the empty lines between
// sections taken out.
std::string Texto(const vero::rtl::TMemIniFile& i) {
  vero::rtl::TStringList linhas;
  i.GetStrings(linhas);
  std::string texto;
  for (int n = 0; n < linhas.Count(); ++n) texto += linhas[n] + "\r\n";
  std::string r;
  r.reserve(texto.size());
  for (size_t p = 0; p < texto.size();) {
    if (texto.compare(p, 4, "\r\n\r\n") == 0) {
      r += "\r\n";
      p += 4;
    } else {
      r += texto[p++];
    }
  }
  return r;
}

}  // namespace

std::string TCTeIniWriter::GravarIni() const {
  if (!ValidarChaveAcesso(FCTe.infCte.Id))
    throw EVozuDFeException("CTe Inconsistente para gerar INI. Chave Inválida.");

  vero::rtl::TMemIniFile i;
  bool ok = false;
  i.WriteString("infCTe", "versao", VersaoCTeToStr(DblToVersaoCTe(ok, FCTe.infCte.versao)));
  GravarIde(i);

  const TCTe& c = FCTe;
  const TK tipo = TipoDocumentoIni(c.ide);
  switch (tipo) {
    case TK::CTe:
      GravarToma4(i);
      GravarCompl(i);
      GravarEmit(i);
      GravarRem(i);
      GravarLocColeta(i);
      GravarExped(i);
      GravarReceb(i);
      GravarDest(i);
      GravarVPrest(i);
      GravarImpostos(i);
      GravarPgtoVinc(i, c);
      if (ConteudoNormal(c.ide)) {
        GravarComp(i);
        GravarConteudoNormal(i, c);
      }
      if (Complemento(c.ide)) GravarComplementados(i, c);
      break;
    case TK::Simplificado:
      GravarCompl(i);
      GravarEmit(i);
      GravarToma(i, c);
      GravarCargaSimplificado(i, c);
      GravarDet(i, c);
      GravarModaisSimplificado(i, c);
      GravarCobr(i, c);
      GravarInfCteSub(i, c);
      GravarImpostos(i);
      GravarPgtoVinc(i, c);
      GravarTotal(i, c);
      break;
    case TK::CTeOS:
      GravarInfPercurso(i, c);
      GravarCompl(i);
      GravarEmit(i);
      GravarToma(i, c);
      GravarVPrest(i);
      GravarImpostos(i);
      GravarPgtoVinc(i, c);
      GravarRefCTeCanc(i, c);
      if (ConteudoNormal(c.ide)) {
        GravarInfServico(i, c);
        GravarInfDocRef(i, c);
        GravarSeg(i, c);
        GravarRodoOS(i, c);
        GravarInfCteSub(i, c);
        GravarCobr(i, c);
        GravarInfGTVe(i, c);
      }
      if (Complemento(c.ide)) GravarComplementados(i, c);
      break;
    case TK::GTVe:
      GravarCompl(i);
      GravarEmit(i);
      GravarRem(i);
      GravarDest(i);
      GravarOrigem(i, c);
      GravarDestino(i, c);
      GravarDetGTV(i, c);
      break;
    case TK::Outro:
      break;
  }
  if (tipo != TK::Outro) {
    GravarAutXML(i, c);
    GravarInfRespTec(i, c);
    GravarInfCTeSupl(i, c);
  }
  GravarProcCTe(i, c);
  EscaparQuebrasIni(i);
  return Texto(i);
}

// The order the keys of ide are written in; the rows say which a kind
// leaves out.
constexpr std::string_view kEscritaIde[] = {
    "cCT",     "CFOP",    "natOp",   "forPag",  "mod",     "serie",   "nCT",     "dhEmi",          "tpImp",
    "tpEmis",  "tpAmb",   "procEmi", "verProc", "dhCont",  "xJust",   "tpCTe",   "refCTe",         "cMunEnv",
    "xMunEnv", "UFEnv",   "modal",   "tpServ",  "cMunIni", "xMunIni", "UFIni",   "cMunFim",        "xMunFim",
    "UFFim",   "retira",  "xDetRetira", "indGlobalizado", "indIEToma", "cUF", "dhSaidaOrig", "dhChegadaDest"};

void TCTeIniWriter::GravarIde(Ini& i) const {
  const TIde& ide = FCTe.ide;
  for (std::string_view chave : kEscritaIde)
    if (const TDescricaoCampo<TIde>* c = LinhaIni<TIde>({kIde, kIdeSoIni}, chave))
      GravarCamposIni(i, "ide", ide, Tabela<TIde>(c, 1));
  const TgCompraGovReduzido& g = ide.gCompraGov;
  if (g.pRedutor > 0) {
    GravarCamposIni(i, "ide", g, kGCompraGov);
    GravarListaIni(i, "refDFe", g.refDFe, Tabela<TrefDFeCollectionItem>(kRefDFe));
  }
  bool ok = false;
  if (StrToModeloCTe(ok, vero::rtl::IntToStr(ide.mod)) == TModeloCTe::moCTe)
    GravarCamposIni(i, "toma3", ide.toma3, kToma3);
}

void TCTeIniWriter::GravarCompl(Ini& i) const {
  const TCompl& k = FCTe.compl_;
  const Tabela<TCompl> compl_(kCompl);
  GravarCamposIni(i, "compl", k, compl_.first(3));
  GravarCamposIni(i, "compl", k.fluxo, kFluxoOrig);
  GravarCamposIni(i, "compl", k.fluxo, kFluxoDest);

  const TEntrega& e = k.Entrega;
  GravarCamposIni(i, "compl", e, kEntregaTipoData);
  switch (e.TipoData) {
    case TvkteTipoDataPeriodo::tdSemData:
      GravarCamposIni(i, "compl", e.semData, kSemData);
      break;
    case TvkteTipoDataPeriodo::tdNaData:
    case TvkteTipoDataPeriodo::tdAteData:
    case TvkteTipoDataPeriodo::tdApartirData:
      GravarCamposIni(i, "compl", e.comData, kComData);
      break;
    case TvkteTipoDataPeriodo::tdNoPeriodo:
      GravarCamposIni(i, "compl", e.noPeriodo, kNoPeriodo);
      break;
    case TvkteTipoDataPeriodo::tdNaoInformado:
      break;
  }
  GravarCamposIni(i, "compl", e, kEntregaTipoHora);
  switch (e.TipoHora) {
    case TvkteTipoHorarioIntervalo::thSemHorario:
      GravarCamposIni(i, "compl", e.semHora, kSemHora);
      break;
    case TvkteTipoHorarioIntervalo::thNoHorario:
    case TvkteTipoHorarioIntervalo::thAteHorario:
    case TvkteTipoHorarioIntervalo::thApartirHorario:
      GravarCamposIni(i, "compl", e.comHora, kComHora);
      break;
    case TvkteTipoHorarioIntervalo::thNoIntervalo:
      GravarCamposIni(i, "compl", e.noInter, kNoInter);
      break;
    case TvkteTipoHorarioIntervalo::thNaoInformado:
      break;
  }
  GravarCamposIni(i, "compl", k, compl_.subspan(3));

  GravarListaIni(i, "PASS", k.fluxo.pass, Tabela<TPassCollectionItem>(kPass));
  GravarListaIni(i, "ObsCont", k.ObsCont, Tabela<TObsContCollectionItem>(kObsCont));
  GravarListaIni(i, "ObsFisco", k.ObsFisco, Tabela<TObsContCollectionItem>(kObsCont));
}

void TCTeIniWriter::GravarToma4(Ini& i) const {
  const TToma4& t = FCTe.ide.toma4;
  GravarCamposIni(i, "toma4", t, kToma4);
  GravarCamposIni(i, "toma4", t.enderToma, kEnderecoLinhas<TEndereco>);
  GravarCamposIni(i, "toma4", t.enderToma, kEnderecoPais);
  GravarCamposIni(i, "toma4", t, kToma4Email);
}

void TCTeIniWriter::GravarEmit(Ini& i) const {
  const TEmit& e = FCTe.emit;
  GravarCamposIni(i, "emit", e, kEmit);
  GravarCamposIni(i, "emit", e, kEmitCRT);
  GravarCamposIni(i, "emit", e.enderEmit, kEnderecoLinhas<TEnderEmit>);
  GravarCamposIni(i, "emit", e.enderEmit, kEnderEmitFone);
}

void TCTeIniWriter::GravarRem(Ini& i) const {
  const TRem& r = FCTe.rem;
  GravarCamposIni(i, "rem", r, kRem);
  GravarCamposIni(i, "rem", r.enderReme, kEnderecoIniRem);
}

void TCTeIniWriter::GravarLocColeta(Ini& i) const {
  GravarCamposIni(i, "locColeta", FCTe.rem.locColeta, kLocColeta);
}

void TCTeIniWriter::GravarExped(Ini& i) const {
  const TExped& e = FCTe.exped;
  GravarCamposIni(i, "Exped", e, kExped);
  GravarCamposIni(i, "Exped", e.enderExped, kEnderecoIniParte);
  GravarCamposIni(i, "Exped", e, kExpedEmail);
}

void TCTeIniWriter::GravarReceb(Ini& i) const {
  const TReceb& r = FCTe.receb;
  GravarCamposIni(i, "Receb", r, kReceb);
  GravarCamposIni(i, "Receb", r.enderReceb, kEnderecoIniParte);
  GravarCamposIni(i, "Receb", r, kRecebEmail);
}

void TCTeIniWriter::GravarDest(Ini& i) const {
  const TDest& d = FCTe.dest;
  GravarCamposIni(i, "Dest", d, kDest);
  GravarCamposIni(i, "Dest", d.enderDest, kEnderecoIniParte);
  GravarCamposIni(i, "Dest", d, kDestEmail);
}

void TCTeIniWriter::GravarVPrest(Ini& i) const { GravarCamposIni(i, "vPrest", FCTe.vPrest, kVPrest); }

void TCTeIniWriter::GravarComp(Ini& i) const {
  GravarListaIni(i, "Comp", FCTe.vPrest.Comp, Tabela<TCompCollectionItem>(kComp));
}

void TCTeIniWriter::GravarImpostos(Ini& i) const {
  const TImp& imp = FCTe.imp;
  GravarCamposIni(i, "Imp", imp, kImp);
  GravarCamposIni(i, "Imp", imp, kImpTotal);

  using C = TCSTIcms;
  const TICMS& icms = imp.ICMS;
  GravarSituacao(i, "ICMS00", icms.ICMS00, Tabela<TCST00>(kICMS00), {C::cst00});
  GravarSituacao(i, "ICMS20", icms.ICMS20, Tabela<TCST20>(kICMS20), {C::cst20});
  GravarSituacao(i, "ICMS45", icms.ICMS45, Tabela<TCST45>(kICMS45), {C::cst40, C::cst41, C::cst51});
  GravarSituacao(i, "ICMS60", icms.ICMS60, Tabela<TCST60>(kICMS60), {C::cst60});
  GravarSituacao(i, "ICMS90", icms.ICMS90, Tabela<TCST90>(kICMS90), {C::cst90});
  // The reader gives this group the code 90 it reads, so that code is its
  // own too: what is written reads back.
  GravarSituacao(i, "ICMSOutraUF", icms.ICMSOutraUF, Tabela<TICMSOutraUF>(kICMSOutraUF),
                 {C::cstICMSOutraUF, C::cst90});
  if (icms.ICMSSN.indSN == 1 && icms.CST == C::cstICMSSN) GravarCamposIni(i, "ICMSSN", icms.ICMSSN, kICMSSN);

  GravarCamposIni(i, "ICMSUFFim", imp.ICMSUFFim, kICMSUFFim);
  if (FCTe.ide.mod == 67) GravarCamposIni(i, "infTribFed", imp.infTribFed, kInfTribFed);
  GravarIBSCBS(i, FCTe);
}

}  // namespace vero::documents::cte
