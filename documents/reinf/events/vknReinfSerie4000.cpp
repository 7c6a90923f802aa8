#include "documents/reinf/events/vknReinfSerie4000.h"

#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/reinf/VozuReinf.h"

namespace vero::documents::reinf::serie4000 {

namespace {

using namespace campos;

using TAdv = TideAdvCollectionItem;
inline constexpr TDescricaoCampo<TAdv> kIdeAdv[] = {
    Linha<TAdv>("tpInscAdv", F::fcTexto, 1, 1, M, Codigo<&TAdv::tpInscAdv, TpInscReinfToStr, StrToTpInscReinf>(),
                I::Codigo),
    Linha<TAdv>("nrInscAdv", F::fcTexto, 11, 14, M, Membro<&TAdv::nrInscAdv>()),
    Linha<TAdv>("vlrAdv", F::fcDecimal2, 1, 14, O, Membro<&TAdv::vlrAdv>(), I::Numero),
};
constexpr int cLimiteIdeAdv = 99;

inline constexpr TDescricaoCampo<TdespProcJud> kDespProcJud[] = {
    Linha<TdespProcJud>("vlrDespCustas", F::fcDecimal2, 1, 14, M, Membro<&TdespProcJud::vlrDespCustas>(), I::Numero),
    Linha<TdespProcJud>("vlrDespAdvogados", F::fcDecimal2, 1, 14, M, Membro<&TdespProcJud::vlrDespAdvogados>(),
                        I::Numero),
};

inline constexpr TDescricaoCampo<TinfoProcJud> kInfoProcJud[] = {
    Linha<TinfoProcJud>("nrProc", F::fcTexto, 1, 21, M, Membro<&TinfoProcJud::nrProc>()),
    Linha<TinfoProcJud>(
        "indOrigRec", F::fcTexto, 1, 1, M,
        Codigo<&TinfoProcJud::indOrigRec, IndOrigemRecursosReinfToStr, StrToIndOrigemRecursosReinf>(), I::Codigo),
    Linha<TinfoProcJud>("cnpjOrigRecurso", F::fcTexto, 14, 14, O, Membro<&TinfoProcJud::cnpjOrigRecurso>()),
    Linha<TinfoProcJud>("cpfOrigRecurso", F::fcTexto, 11, 11, O, Membro<&TinfoProcJud::cpfOrigRecurso>()),
    Linha<TinfoProcJud>("desc", F::fcTexto, 1, 50, O, Membro<&TinfoProcJud::desc>()),
};

inline constexpr TDescricaoCampo<TendExt> kEndExt[] = {
    Linha<TendExt>("dscLograd", F::fcTexto, 1, 80, O, Membro<&TendExt::dscLograd>()),
    Linha<TendExt>("nrLograd", F::fcTexto, 1, 10, O, Membro<&TendExt::nrLograd>()),
    Linha<TendExt>("complem", F::fcTexto, 1, 30, O, Membro<&TendExt::complem>()),
    Linha<TendExt>("bairro", F::fcTexto, 1, 60, O, Membro<&TendExt::bairro>()),
    Linha<TendExt>("cidade", F::fcTexto, 1, 40, O, Membro<&TendExt::cidade>()),
    Linha<TendExt>("estado", F::fcTexto, 1, 40, O, Membro<&TendExt::estado>()),
    Linha<TendExt>("codPostal", F::fcTexto, 1, 12, O, Membro<&TendExt::codPostal>()),
    Linha<TendExt>("telef", F::fcTexto, 1, 15, O, Membro<&TendExt::telef>()),
};

using TProc = TinfoProcRetCollectionItem;
inline constexpr TDescricaoCampo<TProc> kInfoProcRet[] = {
    Linha<TProc>("tpProcRet", F::fcTexto, 1, 1, M, Codigo<&TProc::tpProcRet, TpProcReinfToStr, StrToTpProcReinf>(),
                 I::Codigo),
    Linha<TProc>("nrProcRet", F::fcTexto, 1, 21, M, Membro<&TProc::nrProcRet>()),
    Linha<TProc>("codSusp", F::fcTexto, 1, 14, O, Membro<&TProc::codSusp>()),
    Linha<TProc>("vlrBaseSuspIR", F::fcDecimal2, 1, 14, O, Membro<&TProc::vlrBaseSuspIR>(), I::Numero),
    Linha<TProc>("vlrNIR", F::fcDecimal2, 1, 14, O, Membro<&TProc::vlrNIR>(), I::Numero),
    Linha<TProc>("vlrDepIR", F::fcDecimal2, 1, 14, O, Membro<&TProc::vlrDepIR>(), I::Numero),
};

}  // namespace

bool TReinfEventoRetencao::GerarXML() {
  const TQuadroReinf q = Quadro();
  return GerarEvento(q.Elemento, q.NomeSchema, ideContri, [this] {
    GerarIdeEvento2(ideEvento, true, true);
    GerarIdeContri(ideContri);
    GerarInfo();
  });
}

double TReinfEventoRetencao::VersaoLeitura() const {
  return campos::Desde(VozuReinf().Configuracoes().Geral().VersaoDF());
}

void GerarDespProcJud(TReinfEvento& AEvento, const TdespProcJud& ADesp) {
  if (ADesp.vlrDespCustas <= 0) return;
  TGerador& g = AEvento.Gerador();
  g.GerarGrupo("despProcJud");
  GerarCampos(g, ADesp, kDespProcJud);
  GerarListaReinf(AEvento, "ideAdv", ADesp.ideAdv.Count(), cLimiteIdeAdv, "Identificação do advogado",
                  [&](int i) { GerarCampos(g, *ADesp.ideAdv.GetItem(i), kIdeAdv); });
  g.GerarGrupo("/despProcJud");
}

void GerarInfoProcJud(TReinfEvento& AEvento, const TinfoProcJud& AInfo) {
  if (AInfo.nrProc.empty()) return;
  TGerador& g = AEvento.Gerador();
  g.GerarGrupo("infoProcJud");
  GerarCampos(g, AInfo, kInfoProcJud);
  GerarDespProcJud(AEvento, AInfo.despProcJud);
  g.GerarGrupo("/infoProcJud");
}

void GerarEndExt(TReinfEvento& AEvento, const TendExt& AEnd) {
  if (AEnd.dscLograd.empty() && AEnd.codPostal.empty()) return;
  TGerador& g = AEvento.Gerador();
  g.GerarGrupo("endExt");
  GerarCampos(g, AEnd, kEndExt);
  g.GerarGrupo("/endExt");
}

void GerarInfoProcRet(TReinfEvento& AEvento, const TinfoProcRetCollection& ALista) {
  GerarListaReinf(AEvento, "infoProcRet", ALista.Count(), cLimiteInfoProcRet, cDescricaoInfoProcRet,
                  [&](int i) { GerarCampos(AEvento.Gerador(), *ALista.GetItem(i), kInfoProcRet); });
}

void LerDespProcJudIni(const vero::rtl::TCustomIniFile& AIni, std::string_view APrefixo, std::string_view AIndices,
                       TdespProcJud& ADesp) {
  LerCamposIni(AIni, std::string(APrefixo) + "despProcJud" + std::string(AIndices), ADesp, kDespProcJud);
  LerItensIni(AIni, std::string(APrefixo) + "ideAdv", AIndices, "tpInscAdv",
              [&](const std::string& secao, const std::string&) {
                LerCamposIni(AIni, secao, *ADesp.ideAdv.New(), kIdeAdv);
              });
}

void LerInfoProcJudIni(const vero::rtl::TCustomIniFile& AIni, std::string_view APrefixoDesp,
                       std::string_view AIndices, TinfoProcJud& AInfo) {
  LerCamposIni(AIni, "infoProcJud" + std::string(AIndices), AInfo, kInfoProcJud);
  LerDespProcJudIni(AIni, APrefixoDesp, AIndices, AInfo.despProcJud);
}

void LerEndExtIni(const vero::rtl::TCustomIniFile& AIni, std::string_view AIndices, TendExt& AEnd) {
  LerCamposIni(AIni, "endExt" + std::string(AIndices), AEnd, kEndExt);
}

void LerInfoProcRetIni(const vero::rtl::TCustomIniFile& AIni, std::string_view AIndices,
                       TinfoProcRetCollection& ALista) {
  LerItensIni(AIni, "infoProcRet", AIndices, "tpProcRet", [&](const std::string& secao, const std::string&) {
    LerCamposIni(AIni, secao, *ALista.New(), kInfoProcRet);
  });
}

}  // namespace vero::documents::reinf::serie4000
