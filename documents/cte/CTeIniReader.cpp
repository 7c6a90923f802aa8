#include "documents/cte/CTeIniReader.h"

#include <initializer_list>
#include <span>
#include <utility>

#include "documents/core/xml/QuebrasIni.h"
#include "documents/cte/CTeCampos.h"
#include "documents/cte/CTeCamposNormal.h"
#include "documents/cte/CTeIniSecoes.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::cte {

using vero::rtl::TCustomIniFile;
using namespace campos;
using namespace ini;
using TK = TTipoDocumentoIni;

namespace {

// The rows of a table, the keys named here read with a default known only
// while reading.
template <typename G>
void LerComPadroes(const TCustomIniFile& i, std::string_view secao, G& grupo, Tabela<G> campos,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> padroes) {
  for (const TDescricaoCampo<G>& c : campos) {
    if (c.Ini.Chaves.empty() || (c.Ini.Marcas & miSoEscrita) != 0 || c.Membro.Atribuir == nullptr) continue;
    TDescricaoCampo<G> linha = c;
    for (const auto& [chave, padrao] : padroes)
      if (c.Ini.Chaves == chave) linha.Ini.Padrao = padrao;
    LerCampoIni(i, secao, grupo, linha);
  }
}

// The rows whose key the section holds; the others keep their value.
template <typename G>
void LerPresentes(const TCustomIniFile& i, std::string_view secao, G& grupo, Tabela<G> campos) {
  for (const TDescricaoCampo<G>& c : campos) {
    std::string v;
    if (!c.Ini.Chaves.empty() && c.Membro.Atribuir != nullptr && LerChavesIni(i, secao, c.Ini.Chaves, v))
      LerCampoIni(i, secao, grupo, c);
  }
}

// A time key: the regional time form, "0" when absent; any other text that
// is no time fails the reading.
TDateTime LerHora(const TCustomIniFile& i, const std::string& secao, const std::string& chave) {
  const std::string texto = i.ReadString(secao, chave, "0");
  if (vero::rtl::Trim(texto) == "0") return 0;
  return vero::rtl::StrToTime(texto);
}

// An ICMS situation section, taken only when its CST has a value; the
// situation becomes the group's code (or ICMSOutraUF).
template <typename G>
void LerSituacao(const TCustomIniFile& i, const std::string& secao, TICMS& icms, G& grupo, Tabela<G> campos,
                 TCSTIcms situacao = TCSTIcms::cstVazio) {
  if (i.ReadString(secao, "CST", "").empty()) return;
  LerCamposIni(i, secao, grupo, campos);
  if constexpr (requires { grupo.vICMSDeson; }) LerCamposIni(i, secao, grupo, Tabela<G>(kDesoneracao<G>));
  icms.CST = situacao == TCSTIcms::cstVazio ? grupo.CST : situacao;
}

template <typename G>
bool TodosZero(const G& grupo, Tabela<G> campos) {
  for (const TDescricaoCampo<G>& c : campos)
    if (!c.Ini.Chaves.empty() && c.Membro.Valor != nullptr && c.Membro.Valor(grupo).AsDouble() != 0) return false;
  return true;
}

}  // namespace

bool TCTeIniReader::LerIni(const std::string& AIniString) {
  vero::rtl::TMemIniFile ini;
  vero::foundation::CarregarIniTextoOuArquivo(AIniString, ini);
  DesfazerQuebrasIni(ini);
  TCTe& c = *FCTe;
  const TOpcoesLeituraIni o{VersaoDF};

  const std::string versao = ini.ReadString("infCTe", "versao", VersaoCTeToStr(VersaoDF));
  c.infCte.versao = vero::foundation::TextoParaFloatDef(versao, 0);
  LerIde(ini);

  switch (TipoDocumentoIni(c.ide)) {
    case TK::CTe:
      LerToma4(ini);
      LerCompl(ini);
      LerEmit(ini);
      LerRem(ini);
      LerLocColeta(ini);
      LerExped(ini);
      LerReceb(ini);
      LerDest(ini);
      LerVPrest(ini);
      LerComp(ini);
      LerImpostos(ini);
      LerPgtoVinc(ini, c, o);
      if (ConteudoNormal(c.ide)) LerConteudoNormal(ini, c, o);
      if (Complemento(c.ide)) LerComplementados(ini, c, o);
      break;
    case TK::Simplificado:
      LerCompl(ini);
      LerEmit(ini);
      LerToma(ini, c, o);
      LerCargaSimplificado(ini, c, o);
      LerDet(ini, c, o);
      LerModaisSimplificado(ini, c, o);
      LerCobr(ini, c, o);
      LerInfCteSub(ini, c, o);
      LerImpostos(ini);
      LerPgtoVinc(ini, c, o);
      LerTotal(ini, c, o);
      break;
    case TK::CTeOS:
      LerInfPercurso(ini, c, o);
      LerCompl(ini);
      LerEmit(ini);
      LerToma(ini, c, o);
      LerVPrest(ini);
      LerComp(ini);
      LerImpostos(ini);
      LerPgtoVinc(ini, c, o);
      LerRefCTeCanc(ini, c, o);
      if (ConteudoNormal(c.ide)) {
        LerInfServico(ini, c, o);
        LerInfDocRef(ini, c, o);
        LerSeg(ini, c, o);
        LerRodoOS(ini, c, o);
        LerInfCteSub(ini, c, o);
        LerCobr(ini, c, o);
        LerInfGTVe(ini, c, o);
      }
      if (Complemento(c.ide)) LerComplementados(ini, c, o);
      break;
    case TK::GTVe:
      LerCompl(ini);
      LerEmit(ini);
      LerRem(ini);
      LerDest(ini);
      LerOrigem(ini, c, o);
      LerDestino(ini, c, o);
      LerDetGTV(ini, c, o);
      break;
    case TK::Outro:
      break;
  }
  if (TipoDocumentoIni(c.ide) != TK::Outro) {
    LerAutXML(ini, c, o);
    LerInfRespTec(ini, c, o);
    LerInfCTeSupl(ini, c, o);
  }

  // Without its own cUF the document takes its issuer's State.
  const std::string uf = vero::rtl::IntToStr(vero::foundation::UFparaCodigoUF(c.emit.enderEmit.UF));
  LerComPadroes(ini, "ide", c.ide, Tabela<TIde>(&Linha<TIde>(kIde, "cUF"), 1), {{"cUF", uf}});

  LerInfCteAnu(ini);
  LerProcCTe(ini, c, o);
  return true;
}

// The order the keys of ide are read in: a strict code that fails stops
// the reading there.
constexpr std::string_view kLeituraIde[] = {
    "cCT",     "cUF",     "CFOP",    "natOp",   "forPag",  "mod",        "serie",  "nCT",     "dhEmi",  "tpImp",
    "tpEmis",  "tpAmb",   "tpCTe",   "procEmi", "verProc", "refCTe",     "cMunEnv", "xMunEnv", "UFEnv", "modal",
    "tpServ",  "cMunIni", "xMunIni", "UFIni",   "cMunFim", "xMunFim",    "UFFim",  "retira",  "xDetRetira",
    "dhCont",  "xJust"};

void TCTeIniReader::LerIde(const Ini& i) {
  TIde& ide = FCTe->ide;
  const std::string tpEmis = vero::rtl::IntToStr(FormaEmissaoCodigo);
  const std::string tpAmb = vknConversao::TpAmbToStr(Ambiente);
  auto ler = [&](std::string_view chave) {
    const TDescricaoCampo<TIde>* c = LinhaIni<TIde>({kIde, kIdeSoIni}, chave);
    if (c != nullptr) LerComPadroes(i, "ide", ide, Tabela<TIde>(c, 1), {{"tpEmis", tpEmis}, {"tpAmb", tpAmb}});
  };
  for (std::string_view chave : kLeituraIde) ler(chave);
  LerCamposIni(i, "toma3", ide.toma3, kToma3);
  for (std::string_view chave : {"indGlobalizado", "indIEToma", "dhSaidaOrig", "dhChegadaDest"}) ler(chave);

  TgCompraGovReduzido& g = ide.gCompraGov;
  LerCamposIni(i, "ide", g, Tabela<TgCompraGovReduzido>(LinhaIni<TgCompraGovReduzido>({kGCompraGov}, "pRedutor"), 1));
  if (g.pRedutor > 0) {
    for (std::string_view chave : {"tpEnteGov", "tpOperGov"})
      LerCamposIni(i, "ide", g, Tabela<TgCompraGovReduzido>(LinhaIni<TgCompraGovReduzido>({kGCompraGov}, chave), 1));
    LerListaIni(i, "refDFe", "refDFeAnt", g.refDFe, Tabela<TrefDFeCollectionItem>(kRefDFe));
  }
}

void TCTeIniReader::LerCompl(const Ini& i) {
  TCompl& k = FCTe->compl_;
  const Tabela<TCompl> compl_(kCompl);
  LerCamposIni(i, "compl", k, compl_.first(3));
  LerCamposIni(i, "compl", k.fluxo, kFluxoOrig);
  LerCamposIni(i, "compl", k.fluxo, kFluxoDest);

  TEntrega& e = k.Entrega;
  LerCamposIni(i, "compl", e, kEntregaTipoData);
  switch (e.TipoData) {
    case TvkteTipoDataPeriodo::tdSemData:
      LerCamposIni(i, "compl", e.semData, kSemData);
      break;
    case TvkteTipoDataPeriodo::tdNaData:
    case TvkteTipoDataPeriodo::tdAteData:
    case TvkteTipoDataPeriodo::tdApartirData:
      LerCamposIni(i, "compl", e.comData, kComData);
      break;
    case TvkteTipoDataPeriodo::tdNoPeriodo:
      LerCamposIni(i, "compl", e.noPeriodo, kNoPeriodo);
      break;
    case TvkteTipoDataPeriodo::tdNaoInformado:
      break;
  }
  LerCamposIni(i, "compl", e, kEntregaTipoHora);
  switch (e.TipoHora) {
    case TvkteTipoHorarioIntervalo::thSemHorario:
      LerCamposIni(i, "compl", e.semHora, kSemHora);
      break;
    case TvkteTipoHorarioIntervalo::thNoHorario:
    case TvkteTipoHorarioIntervalo::thAteHorario:
    case TvkteTipoHorarioIntervalo::thApartirHorario:
      LerCamposIni(i, "compl", e.comHora, kComHora);
      e.comHora.hProg = LerHora(i, "compl", "hProg");
      break;
    case TvkteTipoHorarioIntervalo::thNoIntervalo:
      LerCamposIni(i, "compl", e.noInter, kNoInter);
      e.noInter.hIni = LerHora(i, "compl", "hIni");
      e.noInter.hFim = LerHora(i, "compl", "hFim");
      break;
    case TvkteTipoHorarioIntervalo::thNaoInformado:
      break;
  }
  LerCamposIni(i, "compl", k, compl_.subspan(3));

  LerListaIni(i, "PASS", "xPass", k.fluxo.pass, Tabela<TPassCollectionItem>(kPass));
  LerListaIni(i, "ObsCont", "Campo|xCampo", k.ObsCont, Tabela<TObsContCollectionItem>(kObsCont));
  LerListaIni(i, "ObsFisco", "Campo|xCampo", k.ObsFisco, Tabela<TObsContCollectionItem>(kObsCont));
}

void TCTeIniReader::LerToma4(const Ini& i) {
  if (i.ReadString("toma4", "xNome", "").empty()) return;
  TToma4& t = FCTe->ide.toma4;
  LerCamposIni(i, "toma4", t, kToma4Toma);
  LerCamposIni(i, "toma4", t, kToma4);
  LerCamposIni(i, "toma4", t.enderToma, kEnderecoLinhas<TEndereco>);
  LerCamposIni(i, "toma4", t.enderToma, kEnderecoPais);
  LerCamposIni(i, "toma4", t, kToma4Email);
}

void TCTeIniReader::LerEmit(const Ini& i) {
  TEmit& e = FCTe->emit;
  LerCamposIni(i, "emit", e, kEmit);
  LerCamposIni(i, "emit", e, kEmitCRT);
  LerCamposIni(i, "emit", e.enderEmit, kEnderecoLinhas<TEnderEmit>);
  LerCamposIni(i, "emit", e.enderEmit, kEnderEmitFone);
}

void TCTeIniReader::LerRem(const Ini& i) {
  TRem& r = FCTe->rem;
  LerCamposIni(i, "rem", r, kRem);
  LerCamposIni(i, "rem", r.enderReme, kEnderecoIniRem);
}

void TCTeIniReader::LerLocColeta(const Ini& i) { LerCamposIni(i, "locColeta", FCTe->rem.locColeta, kLocColeta); }

void TCTeIniReader::LerExped(const Ini& i) {
  TExped& e = FCTe->exped;
  LerCamposIni(i, "Exped", e, kExped);
  LerCamposIni(i, "Exped", e.enderExped, kEnderecoIniParte);
  LerCamposIni(i, "Exped", e, kExpedEmail);
}

void TCTeIniReader::LerReceb(const Ini& i) {
  TReceb& r = FCTe->receb;
  LerCamposIni(i, "Receb", r, kReceb);
  LerCamposIni(i, "Receb", r.enderReceb, kEnderecoIniParte);
  LerCamposIni(i, "Receb", r, kRecebEmail);
}

void TCTeIniReader::LerDest(const Ini& i) {
  TDest& d = FCTe->dest;
  LerCamposIni(i, "Dest", d, kDest);
  LerCamposIni(i, "Dest", d.enderDest, kEnderecoIniParte);
  LerCamposIni(i, "Dest", d, kDestEmail);
  LerCamposIni(i, "locEnt", static_cast<TLocColeta&>(d.locEnt), kLocColeta);
}

void TCTeIniReader::LerVPrest(const Ini& i) { LerCamposIni(i, "vPrest", FCTe->vPrest, kVPrest); }

void TCTeIniReader::LerComp(const Ini& i) {
  LerListaIni(i, "Comp", "xNome", FCTe->vPrest.Comp, Tabela<TCompCollectionItem>(kComp));
}

void TCTeIniReader::LerImpostos(const Ini& i) {
  TImp& imp = FCTe->imp;
  // The older "ICMS" section gives what "Imp" leaves out.
  LerCamposIni(i, "ICMS", imp, kImp);
  LerPresentes(i, "Imp", imp, Tabela<TImp>(kImp));

  TICMS& icms = imp.ICMS;
  LerSituacao(i, "ICMS00", icms, icms.ICMS00, Tabela<TCST00>(kICMS00));
  LerSituacao(i, "ICMS20", icms, icms.ICMS20, Tabela<TCST20>(kICMS20));
  LerSituacao(i, "ICMS45", icms, icms.ICMS45, Tabela<TCST45>(kICMS45));
  LerSituacao(i, "ICMS60", icms, icms.ICMS60, Tabela<TCST60>(kICMS60));
  LerSituacao(i, "ICMS90", icms, icms.ICMS90, Tabela<TCST90>(kICMS90));
  LerSituacao(i, "ICMSOutraUF", icms, icms.ICMSOutraUF, Tabela<TICMSOutraUF>(kICMSOutraUF), TCSTIcms::cstICMSOutraUF);

  TICMSSN sn;
  LerCamposIni(i, "ICMSSN", sn, kICMSSN);
  if (sn.indSN == 1) {
    icms.CST = TCSTIcms::cstICMSSN;
    icms.ICMSSN.indSN = 1;
  }

  TICMSUFFim uf;
  LerCamposIni(i, "ICMSUFFim", uf, kICMSUFFim);
  if (!TodosZero(uf, Tabela<TICMSUFFim>(kICMSUFFim))) imp.ICMSUFFim = uf;

  LerCamposIni(i, "infTribFed", imp.infTribFed, kInfTribFed);
  LerIBSCBS(i, *FCTe, TOpcoesLeituraIni{VersaoDF});
  LerCamposIni(i, "Imp", imp, kImpTotal);
}

void TCTeIniReader::LerInfCteAnu(const Ini& i) {
  if (i.ReadString("infCteAnu", "chCte", "").empty()) return;
  LerCamposIni(i, "infCteAnu", FCTe->infCteAnu, kInfCteAnuSoIni);
}

}  // namespace vero::documents::cte
