#include "documents/esocial/eSocialS1005.h"

#include <string>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"

namespace vero::documents::esocial::s1005 {

using namespace grupos;
using namespace tabela;

namespace {

using IE = TIdeEstab;
inline constexpr TDescricaoCampo<IE> kIdeEstab[] = {
    ComIni(Linha<IE>("tpInsc", F::fcTexto, 1, 1, M, Cod<&IE::tpInsc, TpInscToStr, StrToTpInsc>()), kCod, "1"),
    ComIni(Linha<IE>("nrInsc", F::fcTexto, 1, 15, M, Membro<&IE::nrInsc>()), kTxt),
    ComIni(Linha<IE>("iniValid", F::fcTexto, 7, 7, M, Membro<&IE::iniValid>()), kTxt),
    ComIni(Linha<IE>("fimValid", F::fcTexto, 7, 7, O, Membro<&IE::fimValid>()), kTxt),
};

using DE = TDadosEstab;
inline constexpr TDescricaoCampo<DE> kDadosEstab[] = {
    ComIni(Linha<DE>("cnaePrep", F::fcTexto, 1, 7, M, Membro<&DE::cnaePrep>()), kTxt),
    ComIni(Linha<DE>("cnpjResp", F::fcTexto, 1, 14, M, Membro<&DE::cnpjResp>()), kTxt),
};

// The rates' keys; their writer is the shared one.
inline constexpr TDescricaoCampo<TAliqGilRat> kAliqGilRatIni[] = {
    CampoIni<TAliqGilRat>("aliqRat", kCod, Codigo<&TAliqGilRat::aliqRat, AliqRatToStr, StrToAliqRat>(), "1"),
    CampoIni<TAliqGilRat>("fap", TTipoIni::Numero, Membro<&TAliqGilRat::fap>(), "0"),
};

template <typename P>
inline constexpr TDescricaoCampo<P> kProcAdmJudIni[] = {
    CampoIni<P>("tpProc", kCod, Codigo<&P::tpProc, TpProcToStr, StrToTpProc>(), "1"),
    CampoIni<P>("nrProc", kTxt, DaBase<P, &TProcesso::nrProc>()),
    CampoIni<P>("codSusp", kTxt, DaBase<P, &TProcesso::codSusp>()),
};

inline constexpr TDescricaoCampo<TinfoCaepf> kInfoCaepf[] = {
    ComIni(Linha<TinfoCaepf>("tpCaepf", F::fcTexto, 1, 1, M, Cod<&TinfoCaepf::tpCaepf, TpCaepfToStr, StrToTpCaepf>()),
           kCod, "1"),
};

inline constexpr TDescricaoCampo<TInfoObra> kInfoObra[] = {
    ComIni(Linha<TInfoObra>("indSubstPatrObra", F::fcTexto, 1, 1, M,
                            Cod<&TInfoObra::indSubstPatrObra, IndSubstPatrObraToStr, StrToIndSubstPatrObra>()),
           kCod, "1"),
};

inline constexpr TDescricaoCampo<TInfoApr> kInfoApr[] = {
    ComIni(Linha<TInfoApr>("nrProcJud", F::fcTexto, 1, 20, O, Membro<&TInfoApr::nrProcJud>()), kTxt),
};

inline constexpr TDescricaoCampo<TInfoEntEducCollectionItem> kInfoEntEduc[] = {
    ComIni(Linha<TInfoEntEducCollectionItem>("nrInsc", F::fcTexto, 1, 15, M,
                                             Membro<&TInfoEntEducCollectionItem::nrInsc>()),
           kTxt),
};

inline constexpr TDescricaoCampo<TInfoPCD> kInfoPCD[] = {
    ComIni(Linha<TInfoPCD>("nrProcJud", F::fcTexto, 0, 20, O, Membro<&TInfoPCD::nrProcJud>()), kTxt),
};

}  // namespace

void TEvtTabEstab::GerarIdeEstab(TGruposeSocial& AGrupos) {
  GerarGrupoCampos(AGrupos, "ideEstab", infoEstab.ideEstab, kIdeEstab);
}

void TEvtTabEstab::GerarDadosEstab(TGruposeSocial& AGrupos) {
  TGerador& g = AGrupos.Gerador();
  const TDadosEstab& d = infoEstab.dadosEstab();
  g.GerarGrupo("dadosEstab");
  GerarCampos(g, d, kDadosEstab, {}, [&](const TDescricaoCampo<DE>& c) {
    return c.Tag != "cnpjResp" || !d.cnpjResp.empty();
  });
  AGrupos.GerarAliqGilRat(ideEmpregador, infoEstab.ideEstab.tpInsc, d.aliqGilrat, "aliqGilrat");
  GerarInfoCaepf(AGrupos);
  GerarInfoObra(AGrupos);
  GerarInfoTrab(AGrupos);
  g.GerarGrupo("/dadosEstab");
}

void TEvtTabEstab::GerarInfoCaepf(TGruposeSocial& AGrupos) {
  const TDadosEstab& d = infoEstab.dadosEstab();
  if (!d.infoCaepfInst() || d.infoCaepf().tpCaepf == tpTpCaepf::tcNenhum) return;
  GerarGrupoCampos(AGrupos, "infoCaepf", d.infoCaepf(), kInfoCaepf);
}

void TEvtTabEstab::GerarInfoObra(TGruposeSocial& AGrupos) {
  const TDadosEstab& d = infoEstab.dadosEstab();
  if (!d.infoObraInst() || d.infoObra().indSubstPatrObra == tpIndSubstPatrObra::ispoNenhum) return;
  GerarGrupoCampos(AGrupos, "infoObra", d.infoObra(), kInfoObra);
}

void TEvtTabEstab::GerarInfoTrab(TGruposeSocial& AGrupos) {
  const TInfoTrab& t = infoEstab.dadosEstab().infoTrab;
  // A disability group without its process number has nothing to say.
  const bool comPCD = t.infoPCDInst() && !t.infoPCD().nrProcJud.empty();
  if (!t.infoAprInst() && !comPCD) return;
  TGerador& g = AGrupos.Gerador();
  g.GerarGrupo("infoTrab");
  GerarInfoApr(AGrupos);
  GerarInfoPCD(AGrupos);
  g.GerarGrupo("/infoTrab");
}

void TEvtTabEstab::GerarInfoApr(TGruposeSocial& AGrupos) {
  const TInfoTrab& t = infoEstab.dadosEstab().infoTrab;
  if (!t.infoAprInst()) return;
  GerarGrupoCampos(AGrupos, "infoApr", t.infoApr(), kInfoApr, [&] { GerarInfoEntEduc(AGrupos); });
}

void TEvtTabEstab::GerarInfoEntEduc(TGruposeSocial& AGrupos) {
  const TInfoEntEducCollection& lista = infoEstab.dadosEstab().infoTrab.infoApr().infoEntEduc;
  for (const TInfoEntEducCollectionItem& item : lista) GerarGrupoCampos(AGrupos, "infoEntEduc", item, kInfoEntEduc);
  AGrupos.AlertaLimite(lista.Count(), 99, "infoEntEduc", "Lista de Informações das Entidades Educativas");
}

void TEvtTabEstab::GerarInfoPCD(TGruposeSocial& AGrupos) {
  const TInfoTrab& t = infoEstab.dadosEstab().infoTrab;
  if (!t.infoPCDInst() || t.infoPCD().nrProcJud.empty()) return;
  GerarGrupoCampos(AGrupos, "infoPCD", t.infoPCD(), kInfoPCD);
}

void TEvtTabEstab::LerIdentificacaoIni(const vero::rtl::TCustomIniFile& AIni) {
  LerCamposIni(AIni, "ideEstab", infoEstab.ideEstab, kIdeEstab);
}

void TEvtTabEstab::LerDadosIni(const vero::rtl::TCustomIniFile& AIni) {
  TDadosEstab& d = infoEstab.dadosEstab();
  LerCamposIni(AIni, "dadosEstab", d, kDadosEstab);
  LerCamposIni(AIni, "aliqGilrat", d.aliqGilrat, kAliqGilRatIni);
  if (SecaoIniPresente(AIni, "procAdmJudRat", "tpProc"))
    LerCamposIni(AIni, "procAdmJudRat", d.aliqGilrat.procAdmJudRat(), kProcAdmJudIni<TProcAdmJudRat>);
  if (SecaoIniPresente(AIni, "procAdmJudFap", "tpProc"))
    LerCamposIni(AIni, "procAdmJudFap", d.aliqGilrat.procAdmJudFap(), kProcAdmJudIni<TProcAdmJudFap>);
  if (SecaoIniPresente(AIni, "infoCaepf", "tpCaepf")) LerCamposIni(AIni, "infoCaepf", d.infoCaepf(), kInfoCaepf);
  if (SecaoIniPresente(AIni, "infoObra", "indSubstPatrObra"))
    LerCamposIni(AIni, "infoObra", d.infoObra(), kInfoObra);
  // Both worker groups exist after reading, with or without their sections.
  TInfoApr& apr = d.infoTrab.infoApr();
  LerCamposIni(AIni, "infoApr", apr, kInfoApr);
  LerListaIni(AIni, "infoEntEduc", "nrInsc", [&](const std::string& secao, const std::string&) {
    LerCamposIni(AIni, secao, apr.infoEntEduc.New(), kInfoEntEduc);
  });
  LerCamposIni(AIni, "infoPCD", d.infoTrab.infoPCD(), kInfoPCD);
}

}  // namespace vero::documents::esocial::s1005
