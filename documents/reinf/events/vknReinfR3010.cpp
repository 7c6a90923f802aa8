/*
 * Writes the sports event as XML and fills it from an INI text, with the same row tables serving
 * both directions. GerarXML goes down from the establishments to their bulletins and the receipts
 * of each bulletin, then to the establishment's totals and their processes. LerArqIni follows the
 * same nesting through numbered INI sections, then generates the XML and stores it. The amounts
 * and counts are carried as supplied; no total is worked out from the bulletins.
 */
#include "documents/reinf/events/vknReinfR3010.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/reinf/VozuReinf.h"
#include "documents/reinf/events/vknReinfCampos.h"

namespace vero::documents::reinf::r3010 {

namespace {

using namespace campos;

// One table drives both GerarCampos and LerCamposIni, so a changed tag or width affects the XML
// and the INI form together.
inline constexpr TDescricaoCampo<TideEstabCollectionItem> kIdeEstab[] = {
    Linha<TideEstabCollectionItem>(
        "tpInscEstab", F::fcTexto, 1, 1, M,
        Codigo<&TideEstabCollectionItem::tpInscEstab, TpInscReinfToStr, StrToTpInscReinf>(), I::Codigo),
    Linha<TideEstabCollectionItem>("nrInscEstab", F::fcTexto, 1, 14, M,
                                   Membro<&TideEstabCollectionItem::nrInscEstab>()),
};

using TBol = TboletimCollectionItem;
// The two visitor fields and codMunic are the optional rows; the others are mandatory. Both CNPJ
// fields have equal lower and upper widths, so a filled one takes exactly 14 characters.
inline constexpr TDescricaoCampo<TBol> kBoletim[] = {
    Linha<TBol>("nrBoletim", F::fcTexto, 1, 7, M, Membro<&TBol::nrBoletim>()),
    Linha<TBol>("tpCompeticao", F::fcTexto, 1, 1, M,
                Codigo<&TBol::tpCompeticao, TpCompeticaoReinfToStr, StrToTpCompeticaoReinf>(), I::Codigo, "1"),
    Linha<TBol>("categEvento", F::fcTexto, 1, 1, M,
                Codigo<&TBol::categEvento, CategEventoReinfToStr, StrToCategEventoReinf>(), I::Codigo, "1"),
    Linha<TBol>("modDesportiva", F::fcTexto, 1, 100, M, Membro<&TBol::modDesportiva>()),
    Linha<TBol>("nomeCompeticao", F::fcTexto, 1, 100, M, Membro<&TBol::nomeCompeticao>()),
    Linha<TBol>("cnpjMandante", F::fcTexto, 14, 14, M, Membro<&TBol::cnpjMandante>()),
    Linha<TBol>("cnpjVisitante", F::fcTexto, 14, 14, O, Membro<&TBol::cnpjVisitante>()),
    Linha<TBol>("nomeVisitante", F::fcTexto, 1, 80, O, Membro<&TBol::nomeVisitante>()),
    Linha<TBol>("pracaDesportiva", F::fcTexto, 1, 100, M, Membro<&TBol::pracaDesportiva>()),
    Linha<TBol>("codMunic", F::fcInteiro, 7, 7, O, Membro<&TBol::codMunic>(), I::Inteiro, "0"),
    Linha<TBol>("uf", F::fcTexto, 2, 2, M, Membro<&TBol::uf>(), I::Texto, "SP"),
    Linha<TBol>("qtdePagantes", F::fcInteiro, 1, 6, M, Membro<&TBol::qtdePagantes>(), I::Inteiro, "0"),
    Linha<TBol>("qtdeNaoPagantes", F::fcInteiro, 1, 6, M, Membro<&TBol::qtdeNaoPagantes>(), I::Inteiro, "0"),
};

using TIngr = TreceitaIngressosCollectionItem;
// vlrTotal is a field of its own: nothing here compares it with precoIndiv times qtdeIngrVendidos,
// so the caller must keep them consistent.
inline constexpr TDescricaoCampo<TIngr> kReceitaIngressos[] = {
    Linha<TIngr>("tpIngresso", F::fcTexto, 1, 1, M,
                 Codigo<&TIngr::tpIngresso, TpIngressoReinfToStr, StrToTpIngressoReinf>(), I::Codigo),
    Linha<TIngr>("descIngr", F::fcTexto, 1, 30, M, Membro<&TIngr::descIngr>()),
    Linha<TIngr>("qtdeIngrVenda", F::fcInteiro, 1, 6, M, Membro<&TIngr::qtdeIngrVenda>(), I::Inteiro, "0"),
    Linha<TIngr>("qtdeIngrVendidos", F::fcInteiro, 1, 6, M, Membro<&TIngr::qtdeIngrVendidos>(), I::Inteiro, "0"),
    Linha<TIngr>("qtdeIngrDev", F::fcInteiro, 1, 6, M, Membro<&TIngr::qtdeIngrDev>(), I::Inteiro, "0"),
    Linha<TIngr>("precoIndiv", F::fcDecimal2, 1, 14, M, Membro<&TIngr::precoIndiv>(), I::Numero),
    Linha<TIngr>("vlrTotal", F::fcDecimal2, 1, 14, M, Membro<&TIngr::vlrTotal>(), I::Numero),
};

using TOutra = ToutrasReceitasCollectionItem;
inline constexpr TDescricaoCampo<TOutra> kOutrasReceitas[] = {
    Linha<TOutra>("tpReceita", F::fcTexto, 1, 1, M,
                  Codigo<&TOutra::tpReceita, TpReceitaReinfToStr, StrToTpReceitaReinf>(), I::Codigo),
    Linha<TOutra>("vlrReceita", F::fcDecimal2, 1, 14, M, Membro<&TOutra::vlrReceita>(), I::Numero),
    Linha<TOutra>("descReceita", F::fcTexto, 1, 20, M, Membro<&TOutra::descReceita>()),
};

// Holds only the plain amounts. The infoProc list of the same struct has its own table and is
// written after these rows.
inline constexpr TDescricaoCampo<TreceitaTotal> kReceitaTotal[] = {
    Linha<TreceitaTotal>("vlrReceitaTotal", F::fcDecimal2, 1, 14, M, Membro<&TreceitaTotal::vlrReceitaTotal>(),
                         I::Numero),
    Linha<TreceitaTotal>("vlrCP", F::fcDecimal2, 1, 14, M, Membro<&TreceitaTotal::vlrCP>(), I::Numero),
    Linha<TreceitaTotal>("vlrCPSuspTotal", F::fcDecimal2, 1, 14, O, Membro<&TreceitaTotal::vlrCPSuspTotal>(),
                         I::Numero),
    Linha<TreceitaTotal>("vlrReceitaClubes", F::fcDecimal2, 1, 14, M, Membro<&TreceitaTotal::vlrReceitaClubes>(),
                         I::Numero),
    Linha<TreceitaTotal>("vlrRetParc", F::fcDecimal2, 1, 14, M, Membro<&TreceitaTotal::vlrRetParc>(), I::Numero),
};

using TProc = TinfoProcCollectionItem;
inline constexpr TDescricaoCampo<TProc> kInfoProc[] = {
    Linha<TProc>("tpProc", F::fcTexto, 1, 1, M, Codigo<&TProc::tpProc, TpProcReinfToStr, StrToTpProcReinf>(),
                 I::Codigo),
    Linha<TProc>("nrProc", F::fcTexto, 1, 21, M, Membro<&TProc::nrProc>()),
    Linha<TProc>("codSusp", F::fcTexto, 1, 14, O, Membro<&TProc::codSusp>()),
    Linha<TProc>("vlrCPSusp", F::fcDecimal2, 1, 14, M, Membro<&TProc::vlrCPSusp>(), I::Numero),
};

// Limits of the lists: the alert is recorded once the whole list is written.
constexpr int cLimiteIdeEstab = 25;
// The limits do not cut the output: a list of 51 processes is written whole and then draws an
// alert.
constexpr int cLimiteInfoProc = 50;
constexpr int cLimiteBoletim = 999;
constexpr int cLimiteReceitas = 999;

// Widths of the section numbers of the INI form.
constexpr int cDigitosIdeEstab = 2;
// These widths are part of the section names: bulletin 7 of establishment 2 is boletim02007.
// Changing one makes the reader look for other names, and existing INI texts would no longer
// match.
constexpr int cDigitosBoletim = 3;
constexpr int cDigitosReceitas = 3;
constexpr int cDigitosInfoProc = 2;

}  // namespace

// The lambda supplies the body of the event, and the result is whatever GerarEvento returns.
bool TevtEspDesportivo::GerarXML() {
  return GerarEvento("evtEspDesportivo", "evtEspDesportivo", ideContri, [this] {
    GerarIdeEvento3(ideEvento);
    // ideContri is opened and closed by hand because the establishments have to sit inside it; the
    // list must therefore stay between the two group calls.
    Gerador().GerarGrupo("ideContri");
    GerarIdeContri(ideContri, false);
    GerarListaReinf(*this, "ideEstab", ideEstab.Count(), cLimiteIdeEstab, "Lista de Identificação de Estabelecimento",
                    [this](int i) { GerarIdeEstab(*ideEstab.GetItem(i)); });
    Gerador().GerarGrupo("/ideContri");
  });
}

// Opens no group itself: the ideEstab tag is given to GerarListaReinf, which calls this once per
// item. The order here, fields, bulletins, totals, is the order in the XML.
void TevtEspDesportivo::GerarIdeEstab(const TideEstabCollectionItem& AEstab) {
  GerarCampos(Gerador(), AEstab, kIdeEstab);
  GerarListaReinf(*this, "boletim", AEstab.boletim.Count(), cLimiteBoletim, "Lista de Boletim",
                  [&](int i) { GerarBoletim(*AEstab.boletim.GetItem(i)); });
  GerarReceitaTotal(AEstab.receitaTotal);
}

// Both receipt lists belong to this one bulletin and follow its own fields; an item of either is
// flat, so a table is enough and no further helper is needed.
void TevtEspDesportivo::GerarBoletim(const TboletimCollectionItem& ABoletim) {
  GerarCampos(Gerador(), ABoletim, kBoletim);
  GerarListaReinf(*this, "receitaIngressos", ABoletim.receitaIngressos.Count(), cLimiteReceitas,
                  "Lista de Receita de venda de ingressos",
                  [&](int i) { GerarCampos(Gerador(), *ABoletim.receitaIngressos.GetItem(i), kReceitaIngressos); });
  GerarListaReinf(*this, "outrasReceitas", ABoletim.outrasReceitas.Count(), cLimiteReceitas,
                  "Lista de Outras Receitas",
                  [&](int i) { GerarCampos(Gerador(), *ABoletim.outrasReceitas.GetItem(i), kOutrasReceitas); });
}

// Written for every establishment, also when all its amounts are 0.
void TevtEspDesportivo::GerarReceitaTotal(const TreceitaTotal& ATotal) {
  // Unlike the list items, this is a single record, so the group is opened and closed here, with
  // the processes nested before the closing tag.
  Gerador().GerarGrupo("receitaTotal");
  GerarCampos(Gerador(), ATotal, kReceitaTotal);
  GerarListaReinf(*this, "infoProc", ATotal.infoProc.Count(), cLimiteInfoProc, "Lista de Informações de Processos",
                  [&](int i) { GerarCampos(Gerador(), *ATotal.infoProc.GetItem(i), kInfoProc); });
  Gerador().GerarGrupo("/receitaTotal");
}

// Identification comes first, then the establishments, and only then the XML, since GerarXML
// writes what the event holds at that moment.
bool TevtEspDesportivo::LerArqIni(const std::string& AIniString) {
  const std::unique_ptr<vero::rtl::TMemIniFile> ini = CarregarIniEvento(AIniString);
  LerSecaoEventoIni(*ini, "evtEspDesportivo", *this);
  LerIdeEventoIni(*ini, ideEvento);
  LerIdeContriIni(*ini, ideContri, TipoContribuinteDe(*this));
  // The number is counted, not parsed from the section name: the first section found gives 1, the
  // next 2. Nested sections are found by this number, so it has to agree with the one in the name.
  int estab = 0;
  LerListaIni(*ini, "ideEstab", cDigitosIdeEstab, "tpInscEstab",
              [&](const std::string& secao) { LerIdeEstabIni(*ini, secao, ++estab); });
  GerarXML();
  // SetXML needs the text GerarXML has just produced, so the two calls cannot be swapped. The
  // explicit std::string passes it a copy of that text.
  SetXML(std::string(XML()));
  return true;
}

// The nested sections carry the establishment's number, then their own
// (boletim01001, receitaIngressos01001001, infoProc0101).
void TevtEspDesportivo::LerIdeEstabIni(const vero::rtl::TCustomIniFile& AIni, const std::string& ASecao,
                                       int AEstab) {
  // New() adds the record to the list before it is read, so the reference fills the stored
  // establishment in place.
  TideEstabCollectionItem& estab = *ideEstab.New();
  LerCamposIni(AIni, ASecao, estab, kIdeEstab);
  // Appends the establishment's two digits to a name: for establishment 2, base("receitaTotal")
  // gives receitaTotal02.
  const auto base = [AEstab](std::string_view nome) { return SecaoNumeradaIni(nome, AEstab, cDigitosIdeEstab); };
  int boletim = 0;
  LerListaIni(AIni, base("boletim"), cDigitosBoletim, "nrBoletim", [&](const std::string& secao) {
    TboletimCollectionItem& b = *estab.boletim.New();
    LerCamposIni(AIni, secao, b, kBoletim);
    // Joins both numbers without a name: bulletin 2 of establishment 3 gives "03" + "002" =
    // "03002", and its first other receipt is then outrasReceitas03002001. The increment happens
    // once per bulletin, before either receipt list is read, so both share the suffix.
    const std::string sufixo = base("") + SecaoNumeradaIni("", ++boletim, cDigitosBoletim);
    LerListaIni(AIni, "receitaIngressos" + sufixo, cDigitosReceitas, "tpIngresso", [&](const std::string& s) {
      LerCamposIni(AIni, s, *b.receitaIngressos.New(), kReceitaIngressos);
    });
    LerListaIni(AIni, "outrasReceitas" + sufixo, cDigitosReceitas, "tpReceita", [&](const std::string& s) {
      LerCamposIni(AIni, s, *b.outrasReceitas.New(), kOutrasReceitas);
    });
  });
  // One section per establishment, hence no list and no second number.
  LerCamposIni(AIni, base("receitaTotal"), estab.receitaTotal, kReceitaTotal);
  // The processes are stored inside receitaTotal, yet their sections hang directly on the
  // establishment: the third process of establishment 2 is infoProc0203.
  LerListaIni(AIni, base("infoProc"), cDigitosInfoProc, "tpProc", [&](const std::string& secao) {
    LerCamposIni(AIni, secao, *estab.receitaTotal.infoProc.New(), kInfoProc);
  });
}

}  // namespace vero::documents::reinf::r3010
