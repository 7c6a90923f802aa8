/*
 * Writes the acquirer, its producer and the acquisitions as nested XML groups, and fills the same
 * data from an INI file laid out differently. The writing methods call one another level by level,
 * from GerarInfo down to GerarInfoProcJud. LerDadosIni reads both parties from one section, then
 * the acquisitions and, by number, the processes of each. Where the two forms disagree on a name,
 * ChaveIni gives the row its own INI key.
 */
#include "documents/reinf/events/vknReinfR2055.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/reinf/events/vknReinfCampos.h"

namespace vero::documents::reinf::r2055 {

namespace {

using namespace campos;

// The INI form names some fields apart from their elements.
template <typename G>
constexpr TDescricaoCampo<G> ChaveIni(std::string_view AChave, TDescricaoCampo<G> c) {
  // The row arrives by value, so this alters a copy and leaves the element name as Linha set it.
  // The key is a view and needs text that outlives the table, as a literal does.
  c.Ini.Chaves = AChave;
  return c;
}

// One section (ideEstabAdq) holds both groups.
constexpr std::string_view cSecaoEstab = "ideEstabAdq";

// Kept apart from kIdeProdutor, though both describe TideEstab, because the XML puts the producer
// in a group of its own.
inline constexpr TDescricaoCampo<TideEstab> kIdeEstabAdquir[] = {
    Linha<TideEstab>("tpInscAdq", F::fcTexto, 1, 1, M,
                     Codigo<&TideEstab::tpInscAdq, TpInscReinfToStr, StrToTpInscReinf>(), I::Codigo, "1"),
    Linha<TideEstab>("nrInscAdq", F::fcTexto, 1, 14, M, Membro<&TideEstab::nrInscAdq>()),
};

inline constexpr TDescricaoCampo<TideEstab> kIdeProdutor[] = {
    Linha<TideEstab>("tpInscProd", F::fcTexto, 1, 1, M,
                     Codigo<&TideEstab::tpInscProd, TpInscReinfToStr, StrToTpInscReinf>(), I::Codigo, "1"),
    Linha<TideEstab>("nrInscProd", F::fcTexto, 1, 14, M, Membro<&TideEstab::nrInscProd>()),
    Linha<TideEstab>("indOpcCP", F::fcTexto, 1, 1, O, Membro<&TideEstab::indOpcCP>()),
};

using TTipo = TtipoComCollectionItem;
// The first row writes element indAquis but reads key indCom, which is also the end key of the
// tipoCom sections in LerDadosIni.
inline constexpr TDescricaoCampo<TTipo> kDetAquis[] = {
    ChaveIni("indCom", Linha<TTipo>("indAquis", F::fcTexto, 1, 1, M,
                                    Codigo<&TTipo::indAquis, IndAquisReinfToStr, StrToIndAquisReinf>(), I::Codigo)),
    Linha<TTipo>("vlrBruto", F::fcDecimal2, 1, 14, M, Membro<&TTipo::vlrBruto>(), I::Numero),
    Linha<TTipo>("vlrCPDescPR", F::fcDecimal2, 1, 14, M, Membro<&TTipo::vlrCPDescPR>(), I::Numero),
    Linha<TTipo>("vlrRatDescPR", F::fcDecimal2, 1, 14, M, Membro<&TTipo::vlrRatDescPR>(), I::Numero),
    Linha<TTipo>("vlrSenarDesc", F::fcDecimal2, 1, 14, M, Membro<&TTipo::vlrSenarDesc>(), I::Numero),
};
// Counted for the one producer; 4 fits the single digit of the section number.
constexpr int cLimiteDetAquis = 4;
constexpr int cDigitosTipo = 1;

using TProc = TinfoProcCollectionItem;
inline constexpr TDescricaoCampo<TProc> kInfoProcJud[] = {
    // The list's end key; no element.
    CampoIni<TProc>("tpProc", I::Codigo, Codigo<&TProc::tpProc, TpProcReinfToStr, StrToTpProcReinf>()),
    ChaveIni("nrProc", Linha<TProc>("nrProcJud", F::fcTexto, 1, 21, M, Membro<&TProc::nrProcJud>())),
    Linha<TProc>("codSusp", F::fcTexto, 1, 14, O, Membro<&TProc::codSusp>()),
    Linha<TProc>("vlrCPNRet", F::fcDecimal2, 1, 14, O, Membro<&TProc::vlrCPNRet>(), I::Numero),
    Linha<TProc>("vlrRatNRet", F::fcDecimal2, 1, 14, O, Membro<&TProc::vlrRatNRet>(), I::Numero),
    Linha<TProc>("vlrSenarNRet", F::fcDecimal2, 1, 14, O, Membro<&TProc::vlrSenarNRet>(), I::Numero),
};
// Counted per acquisition type, and within the two digits of the section number.
constexpr int cLimiteInfoProcJud = 50;
constexpr int cDigitosProc = 2;

constexpr std::string_view cDescricaoTipos = "Lista de Tipos de Comercialização";
constexpr std::string_view cDescricaoProcessos = "Lista de Informações de Processos";

}  // namespace

void TevtAqProd::GerarInfo() { GerarIdeEstabAdquir(infoAquisProd.ideEstab); }

void TevtAqProd::GerarIdeEstabAdquir(const TideEstab& AEstab) {
  Gerador().GerarGrupo("ideEstabAdquir");
  GerarCampos(Gerador(), AEstab, kIdeEstabAdquir);
  // The producer nests in the acquirer, so it goes out after the acquirer's fields and before the
  // closing tag.
  GerarIdeProdutor(AEstab);
  Gerador().GerarGrupo("/ideEstabAdquir");
}

void TevtAqProd::GerarIdeProdutor(const TideEstab& AEstab) {
  Gerador().GerarGrupo("ideProdutor");
  GerarCampos(Gerador(), AEstab, kIdeProdutor);
  GerarDetAquis(AEstab.detAquis);
  Gerador().GerarGrupo("/ideProdutor");
}

void TevtAqProd::GerarDetAquis(const TtipoComCollection& ALista) {
  GerarListaReinf(*this, "detAquis", ALista.Count(), cLimiteDetAquis, cDescricaoTipos, [&](int i) {
    const TTipo& tipo = *ALista.GetItem(i);
    GerarCampos(Gerador(), tipo, kDetAquis);
    // Called inside the item's callback, which keeps the processes within their own detAquis
    // group.
    GerarInfoProcJud(tipo.infoProcJud);
  });
}

void TevtAqProd::GerarInfoProcJud(const TinfoProcCollection& ALista) {
  GerarListaReinf(*this, "infoProcJud", ALista.Count(), cLimiteInfoProcJud, cDescricaoProcessos,
                  [&](int i) { GerarCampos(Gerador(), *ALista.GetItem(i), kInfoProcJud); });
}

void TevtAqProd::LerDadosIni(const vero::rtl::TCustomIniFile& AIni) {
  // An absent key gives empty text, which replaces whatever the field held.
  RetifS1250 = AIni.ReadString("ideEvento", "retifS1250", "");
  TideEstab& estab = infoAquisProd.ideEstab;
  // Two passes over one section, as the tables are split to suit the XML groups and not the INI
  // form.
  LerCamposIni(AIni, cSecaoEstab, estab, kIdeEstabAdquir);
  LerCamposIni(AIni, cSecaoEstab, estab, kIdeProdutor);
  int n = 0;
  // The sections are called tipoCom although the elements they feed are detAquis.
  LerListaIni(AIni, "tipoCom", cDigitosTipo, "indCom", [&](const std::string& secao) {
    // Taken by reference, so the fields and the processes read below go straight into the item
    // held by the list. The counter n rises for each type, with or without processes: the second
    // type looks under infoProcJud2, followed by two digits.
    TTipo& tipo = *estab.detAquis.New();
    LerCamposIni(AIni, secao, tipo, kDetAquis);
    // The processes of type n carry its number.
    LerListaIni(AIni, SecaoNumeradaIni("infoProcJud", ++n, cDigitosTipo), cDigitosProc, "tpProc",
                [&](const std::string& proc) { LerCamposIni(AIni, proc, *tipo.infoProcJud.New(), kInfoProcJud); });
  });
}

}  // namespace vero::documents::reinf::r2055
