// The settings of the ABRASF 1.00 provider writers, each class's
// assignments in the order they are made. "Fraction unless NaoDividir100":
// the rate is written as a fraction, unless the city says otherwise.

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Ajustes.h"

namespace vero::documents::nfse {

namespace {

using W = TNFSeW_ABRASFv1;

// The member pointer is a template argument, so the setting a row writes is fixed at compile time.
// The name is passed by hand and can differ from the member: DividirAliquota100 goes with
// "DividirAliquotaPor100" and FormatoEmissao with "FormatoDataEmissao". The compiler checks the
// member but not the text, so a new row must get both right. Only the PrefixoTag rows pass texto.
template <auto M>
constexpr TAjusteEscritor<W> A(std::string_view nome, int32_t valor, std::string_view texto = {}) {
  return Ajuste<W, M>(nome, valor, texto);
}

// The item-code format by its code (0 formatted ... 4 as it stands).
constexpr TAjusteEscritor<W> Item(int32_t codigo) {
  // Member and name stay the same and only the code changes, so two Item rows in one table address
  // the same setting. The tables below use codes 1 to 4.
  return A<&W::FormatoItemListaServico>("FormatoItemListaServico", codigo);
}

// The plain DividirAliquotaPor100 row must stand before the one tied to NaoDividir100, because
// both write the same member and the later assignment stands. A rate of 5 goes out as 0.05 with
// the first row alone and as 5 when the city has the parameter. Swapped, the plain row would
// overwrite the city's choice.
constexpr TAjusteEscritor<W> kAbaco[] = {
    Item(3),
    A<&W::DividirAliquota100>("DividirAliquotaPor100", 1),
    ComParametro(A<&W::DividirAliquota100>("DividirAliquotaPor100", 0), "NaoDividir100"),
    A<&W::OcorrCodigoPaisTomador>("OcorrCodigoPaisTomador", -1),
};
// ValorIssRetido has two rows in kValores, each with its own setting. Here the earlier place,
// before OutrasRetencoes, gets -1 and the later one, after ValorLiquidoNfse, gets 0. The two
// settings belong together: changing one alone alters where the element can appear.
constexpr TAjusteEscritor<W> kBetha[] = {
    Item(1),
    A<&W::OcorrOutrasInformacoes>("OcorrOutrasInformacoes", 0),
    A<&W::OcorrValorIssRetido>("OcorrValorIssRetido", -1),
    A<&W::OcorrValorIssRetidoFinal>("OcorrValorIssRetidoFinal", 0),
    A<&W::OcorrInscEstadualTomador>("OcorrInscEstadualTomador", 0),
};
constexpr TAjusteEscritor<W> kBHISS[] = {
    A<&W::OcorrCodigoPaisTomador>("OcorrCodigoPaisTomador", -1),
    Item(2),
    A<&W::DividirAliquota100>("DividirAliquotaPor100", 1),
    ComParametro(A<&W::DividirAliquota100>("DividirAliquotaPor100", 0), "NaoDividir100"),
};
// Settings that a table does not name are left as the writer already has them.
constexpr TAjusteEscritor<W> kCIGA[] = {
    A<&W::OcorrCodigoPaisTomador>("OcorrCodigoPaisTomador", -1),
};
// Two rows of kClasses point at this table, so an edit here also reaches TNFSeW_Contass.
constexpr TAjusteEscritor<W> kDBSeller[] = {
    A<&W::OcorrRegimeEspecialTributacao>("OcorrRegimeEspecialTributacao", -1),
};
// ComOcorrencia copies the setting over the row's own occurrence, so ValorPis to ValorIss go from
// 0 to 1. Aliquota has no row in kValores, being placed by hand, so its setting does not pass
// through that function.
constexpr TAjusteEscritor<W> kDSF[] = {
    A<&W::OcorrValorPis>("OcorrValorPis", 1),
    A<&W::OcorrValorCofins>("OcorrValorCofins", 1),
    A<&W::OcorrValorInss>("OcorrValorInss", 1),
    A<&W::OcorrValorIr>("OcorrValorIr", 1),
    A<&W::OcorrValorCsll>("OcorrValorCsll", 1),
    A<&W::OcorrValorIss>("OcorrValorIss", 1),
    A<&W::OcorrAliquota>("OcorrAliquota", 1),
};
constexpr TAjusteEscritor<W> kFISSLex[] = {
    A<&W::OcorrOutrasInformacoes>("OcorrOutrasInformacoes", 0),
};
// TNFSeW_Giap101 uses this table too, so a change meant for Ginfes alone needs a table of its own.
// In the PrefixoTag row the value is the text "ns4"; the 0 just fills the number argument.
constexpr TAjusteEscritor<W> kGinfes[] = {
    A<&W::OcorrValorPis>("OcorrValorPis", 1),
    A<&W::OcorrValorCofins>("OcorrValorCofins", 1),
    A<&W::OcorrValorInss>("OcorrValorInss", 1),
    A<&W::OcorrValorIr>("OcorrValorIr", 1),
    A<&W::OcorrValorCsll>("OcorrValorCsll", 1),
    A<&W::OcorrValorIss>("OcorrValorIss", 1),
    A<&W::DividirAliquota100>("DividirAliquotaPor100", 1),
    ComParametro(A<&W::DividirAliquota100>("DividirAliquotaPor100", 0), "NaoDividir100"),
    A<&W::PrefixoTag>("PrefixoTag", 0, "ns4"),
    A<&W::GerarTomadorVazio>("GerarTomadorVazio", 1),
};
constexpr TAjusteEscritor<W> kGovBr[] = {
    A<&W::OcorrAliquota>("OcorrAliquota", 1),
    A<&W::OcorrValorIssRetido>("OcorrValorIssRetido", -1),
    A<&W::OcorrValorIssRetidoFinal>("OcorrValorIssRetidoFinal", 0),
};
// There is no NaoDividir100 row here, so that city parameter has nothing to switch in this table
// and the rate stays a fraction.
constexpr TAjusteEscritor<W> kISSCuritiba[] = {
    Item(1),
    A<&W::DividirAliquota100>("DividirAliquotaPor100", 1),
};
// Shares the "ns4" prefix and the six tax settings with kGinfes but is a separate table, so edits
// to one do not carry over to the other.
constexpr TAjusteEscritor<W> kISSFortaleza[] = {
    A<&W::GerarGrupoEventos>("GerarGrupoEventos", 1),
    A<&W::DividirAliquota100>("DividirAliquotaPor100", 1),
    A<&W::OcorrAliquota>("OcorrAliquota", 1),
    A<&W::OcorrValorPis>("OcorrValorPis", 1),
    A<&W::OcorrValorCofins>("OcorrValorCofins", 1),
    A<&W::OcorrValorInss>("OcorrValorInss", 1),
    A<&W::OcorrValorIr>("OcorrValorIr", 1),
    A<&W::OcorrValorCsll>("OcorrValorCsll", 1),
    A<&W::OcorrValorIss>("OcorrValorIss", 1),
    A<&W::PrefixoTag>("PrefixoTag", 0, "ns4"),
};
// Two independent default-and-override pairs. Order matters within each pair, since both of its
// rows write one member: with NaoFormatarItemServico the item format goes from 2 to 1.
constexpr TAjusteEscritor<W> kISSIntel[] = {
    A<&W::DividirAliquota100>("DividirAliquotaPor100", 1),
    ComParametro(A<&W::DividirAliquota100>("DividirAliquotaPor100", 0), "NaoDividir100"),
    Item(2),
    ComParametro(Item(1), "NaoFormatarItemServico"),
};
constexpr TAjusteEscritor<W> kISSNatal[] = {
    A<&W::OcorrBaseCalculo>("OcorrBaseCalculo", 1),
    A<&W::DividirAliquota100>("DividirAliquotaPor100", 1),
};
// NaoFormatarItemServico leads to format 4 here, the code as it stands, while the same parameter
// in kISSIntel selects 1. The parameter's effect is therefore set by each table.
constexpr TAjusteEscritor<W> kISSNet[] = {
    Item(3),
    ComParametro(Item(4), "NaoFormatarItemServico"),
    A<&W::DividirAliquota100>("DividirAliquotaPor100", 1),
    ComParametro(A<&W::DividirAliquota100>("DividirAliquotaPor100", 0), "NaoDividir100"),
    A<&W::OcorrValorPis>("OcorrValorPis", 1),
    A<&W::OcorrValorCofins>("OcorrValorCofins", 1),
    A<&W::OcorrValorInss>("OcorrValorInss", 1),
    A<&W::OcorrValorIr>("OcorrValorIr", 1),
    A<&W::OcorrValorCsll>("OcorrValorCsll", 1),
    A<&W::OcorrValorIss>("OcorrValorIss", 1),
    A<&W::OcorrAliquota>("OcorrAliquota", 1),
    A<&W::PrefixoTag>("PrefixoTag", 0, "tc"),
};
// This is the one table that sets OcorrValorTotalRecebido. Its element comes right after
// ValorDeducoes in kValores, whatever the position of the row here.
constexpr TAjusteEscritor<W> kISSRecife[] = {
    Item(1),
    A<&W::DividirAliquota100>("DividirAliquotaPor100", 1),
    A<&W::OcorrValorPis>("OcorrValorPis", 1),
    A<&W::OcorrValorCofins>("OcorrValorCofins", 1),
    A<&W::OcorrValorInss>("OcorrValorInss", 1),
    A<&W::OcorrValorIr>("OcorrValorIr", 1),
    A<&W::OcorrValorCsll>("OcorrValorCsll", 1),
    A<&W::OcorrValorIss>("OcorrValorIss", 1),
    A<&W::OcorrValorTotalRecebido>("OcorrValorTotalRecebido", 1),
};
constexpr TAjusteEscritor<W> kISSRio[] = {
    A<&W::DividirAliquota100>("DividirAliquotaPor100", 1),
    Item(1),
};
// OcorrValorInss and OcorrValorIss are not named, so ValorInss and ValorIss keep the occurrence
// the writer has. OcorrValorIssRetido concerns the earlier of that element's two places.
constexpr TAjusteEscritor<W> kISSSalvador[] = {
    Item(1),
    A<&W::DividirAliquota100>("DividirAliquotaPor100", 1),
    A<&W::OcorrValorDeducoes>("OcorrValorDeducoes", 1),
    A<&W::OcorrValorPis>("OcorrValorPis", 1),
    A<&W::OcorrValorCofins>("OcorrValorCofins", 1),
    A<&W::OcorrValorIr>("OcorrValorIr", 1),
    A<&W::OcorrValorCsll>("OcorrValorCsll", 1),
    A<&W::OcorrValorIssRetido>("OcorrValorIssRetido", 1),
    A<&W::OcorrOutrasRetencoes>("OcorrOutrasRetencoes", 1),
    A<&W::OcorrDescontoIncondicionado>("OcorrDescontoIncondicionado", 1),
    A<&W::OcorrDescontoCondicionado>("OcorrDescontoCondicionado", 1),
};
constexpr TAjusteEscritor<W> kISSSJP[] = {
    A<&W::DividirAliquota100>("DividirAliquotaPor100", 1),
    A<&W::PrefixoTag>("PrefixoTag", 0, "tipos"),
};
constexpr TAjusteEscritor<W> kKalana[] = {
    Item(1),
};
constexpr TAjusteEscritor<W> kLexsom[] = {
    Item(2),
};
constexpr TAjusteEscritor<W> kMetropolisWeb[] = {
    A<&W::OcorrAliquota>("OcorrAliquota", 1),
    A<&W::DividirAliquota100>("DividirAliquotaPor100", 1),
    ComParametro(A<&W::DividirAliquota100>("DividirAliquotaPor100", 0), "NaoDividir100"),
};
// The telephone and e-mail settings replace the 0 that both rows of kContatoTomador carry, giving
// them an occurrence of 1.
constexpr TAjusteEscritor<W> kNFEletronica[] = {
    A<&W::DividirAliquota100>("DividirAliquotaPor100", 1),
    ComParametro(A<&W::DividirAliquota100>("DividirAliquotaPor100", 0), "NaoDividir100"),
    A<&W::FormatoEmissao>("FormatoDataEmissao", 3),
    Item(2),
    A<&W::OcorrOutrasInformacoes>("OcorrOutrasInformacoes", 1),
    A<&W::OcorrInscMunicipalTomador>("OcorrInscMunicipalTomador", 1),
    A<&W::OcorrInscEstadualTomador>("OcorrInscEstadualTomador", 1),
    A<&W::OcorrTelefoneTomador>("OcorrTelefoneTomador", 1),
    A<&W::OcorrEmailTomador>("OcorrEmailTomador", 1),
};
// Both places of ValorIssRetido get -1 here, unlike kBetha, where the later one gets 0. The rate
// is adjusted through FormatoAliquota; no row touches DividirAliquota100, so the division stays as
// the writer has it.
constexpr TAjusteEscritor<W> kNFSeBrasil[] = {
    A<&W::FormatoAliquota>("FormatoAliquota", 7),
    A<&W::OcorrInscEstadualTomador>("OcorrInscEstadualTomador", 0),
    A<&W::OcorrComplementoTomador>("OcorrComplementoTomador", 1),
    A<&W::OcorrTelefoneTomador>("OcorrTelefoneTomador", 1),
    A<&W::OcorrEmailTomador>("OcorrEmailTomador", 1),
    A<&W::OcorrAliquota>("OcorrAliquota", 1),
    A<&W::OcorrValorDeducoes>("OcorrValorDeducoes", 1),
    A<&W::OcorrValorPis>("OcorrValorPis", 1),
    A<&W::OcorrValorCofins>("OcorrValorCofins", 1),
    A<&W::OcorrValorInss>("OcorrValorInss", 1),
    A<&W::OcorrValorIr>("OcorrValorIr", 1),
    A<&W::OcorrValorCsll>("OcorrValorCsll", 1),
    A<&W::OcorrValorIss>("OcorrValorIss", 1),
    A<&W::OcorrOutrasRetencoes>("OcorrOutrasRetencoes", 1),
    A<&W::OcorrDescontoIncondicionado>("OcorrDescontoIncondicionado", 1),
    A<&W::OcorrDescontoCondicionado>("OcorrDescontoCondicionado", 1),
    A<&W::OcorrBaseCalculo>("OcorrBaseCalculo", -1),
    A<&W::OcorrValorLiquidoNfse>("OcorrValorLiquidoNfse", -1),
    A<&W::OcorrOptanteSimplesNacional>("OcorrOptanteSimplesNacional", -1),
    A<&W::OcorrIncentivadorCultural>("OcorrIncentivadorCultural", -1),
    A<&W::OcorrValorIssRetido>("OcorrValorIssRetido", -1),
    A<&W::OcorrValorIssRetidoFinal>("OcorrValorIssRetidoFinal", -1),
};
// Aliquota gets 0 here, where the other tables that set it use 1. ValorIssRetido is split between
// its two places as in kBetha.
constexpr TAjusteEscritor<W> kPronim[] = {
    A<&W::OcorrOutrasRetencoes>("OcorrOutrasRetencoes", 1),
    A<&W::OcorrValorPis>("OcorrValorPis", 1),
    A<&W::OcorrValorCofins>("OcorrValorCofins", 1),
    A<&W::OcorrValorInss>("OcorrValorInss", 1),
    A<&W::OcorrValorIr>("OcorrValorIr", 1),
    A<&W::OcorrValorCsll>("OcorrValorCsll", 1),
    A<&W::OcorrValorIss>("OcorrValorIss", 1),
    A<&W::OcorrBaseCalculo>("OcorrBaseCalculo", 1),
    A<&W::OcorrAliquota>("OcorrAliquota", 0),
    A<&W::OcorrValorIssRetido>("OcorrValorIssRetido", -1),
    A<&W::OcorrValorIssRetidoFinal>("OcorrValorIssRetidoFinal", 0),
};
// The CodigoCnae and CodigoTributacaoMunicipio settings reach the rows of kServico, whose own
// occurrence of 0 gives way to -1.
constexpr TAjusteEscritor<W> kPublica[] = {
    A<&W::DividirAliquota100>("DividirAliquotaPor100", 1),
    ComParametro(A<&W::DividirAliquota100>("DividirAliquotaPor100", 0), "NaoDividir100"),
    A<&W::OcorrCodigoCnae>("OcorrCodigoCnae", -1),
    A<&W::OcorrCodigoTributacaoMunicipio>("OcorrCodigoTributacaoMunicipio", -1),
    A<&W::OcorrInformacoesComplementares>("OcorrInformacoesComplementares", 0),
    A<&W::OcorrRegimeEspecialTributacao>("OcorrRegimeEspecialTributacao", -1),
};
constexpr TAjusteEscritor<W> kSimplISS[] = {
    Item(2),
    A<&W::OcorrOutrasInformacoes>("OcorrOutrasInformacoes", 0),
    A<&W::OcorrInscEstadualTomador>("OcorrInscEstadualTomador", 0),
    A<&W::PrefixoTag>("PrefixoTag", 0, "nfse"),
};
// Format 4 applies to every city here, while kISSNet needs a parameter to reach it.
constexpr TAjusteEscritor<W> kSpeedGov[] = {
    Item(4),
};
constexpr TAjusteEscritor<W> kThema[] = {
    A<&W::OcorrAliquota>("OcorrAliquota", 1),
    A<&W::OcorrValorPis>("OcorrValorPis", 1),
    A<&W::OcorrValorCofins>("OcorrValorCofins", 1),
    A<&W::OcorrValorInss>("OcorrValorInss", 1),
    A<&W::OcorrValorIr>("OcorrValorIr", 1),
    A<&W::OcorrValorCsll>("OcorrValorCsll", 1),
    A<&W::OcorrValorIss>("OcorrValorIss", 1),
    A<&W::DividirAliquota100>("DividirAliquotaPor100", 1),
    ComParametro(A<&W::DividirAliquota100>("DividirAliquotaPor100", 0), "NaoDividir100"),
};
// OcorrValorIss follows the rate pair without affecting it, since it writes another member.
constexpr TAjusteEscritor<W> kTinus[] = {
    A<&W::DividirAliquota100>("DividirAliquotaPor100", 1),
    ComParametro(A<&W::DividirAliquota100>("DividirAliquotaPor100", 0), "NaoDividir100"),
    A<&W::OcorrValorIss>("OcorrValorIss", 1),
};
constexpr TAjusteEscritor<W> kTiplan[] = {
    Item(1),
};
constexpr TAjusteEscritor<W> kWebISS[] = {
    A<&W::DividirAliquota100>("DividirAliquotaPor100", 1),
    ComParametro(A<&W::DividirAliquota100>("DividirAliquotaPor100", 0), "NaoDividir100"),
    Item(1),
    A<&W::OcorrAliquota>("OcorrAliquota", 1),
};

// Pairs each class name with its table; a table may serve several names. The last three rows have
// an empty list, so those classes are listed but nothing is assigned for them. A new table must be
// defined above this point and also get a row here, or it is not part of what AjustesABRASFv1
// returns.
constexpr TAjustesClasse<W> kClasses[] = {
    {"TNFSeW_Abaco", kAbaco},
    {"TNFSeW_Betha", kBetha},
    {"TNFSeW_BHISS", kBHISS},
    {"TNFSeW_CIGA", kCIGA},
    {"TNFSeW_DBSeller", kDBSeller},
    // Contass writes as DBSeller.
    {"TNFSeW_Contass", kDBSeller},
    {"TNFSeW_DSF", kDSF},
    {"TNFSeW_FISSLex", kFISSLex},
    // Giap 1.01 switches what Ginfes switches.
    {"TNFSeW_Giap101", kGinfes},
    {"TNFSeW_Ginfes", kGinfes},
    {"TNFSeW_GovBr", kGovBr},
    {"TNFSeW_ISSCuritiba", kISSCuritiba},
    {"TNFSeW_ISSFortaleza", kISSFortaleza},
    {"TNFSeW_ISSIntel", kISSIntel},
    {"TNFSeW_ISSNatal", kISSNatal},
    {"TNFSeW_ISSNet", kISSNet},
    {"TNFSeW_ISSRecife", kISSRecife},
    {"TNFSeW_ISSRio", kISSRio},
    {"TNFSeW_ISSSalvador", kISSSalvador},
    {"TNFSeW_ISSSJP", kISSSJP},
    {"TNFSeW_Kalana", kKalana},
    {"TNFSeW_Lexsom", kLexsom},
    {"TNFSeW_MetropolisWeb", kMetropolisWeb},
    {"TNFSeW_NFEletronica", kNFEletronica},
    {"TNFSeW_NFSeBrasil", kNFSeBrasil},
    {"TNFSeW_Pronim", kPronim},
    {"TNFSeW_Publica", kPublica},
    {"TNFSeW_SimplISS", kSimplISS},
    {"TNFSeW_SpeedGov", kSpeedGov},
    {"TNFSeW_Thema", kThema},
    {"TNFSeW_Tinus", kTinus},
    {"TNFSeW_Tiplan", kTiplan},
    {"TNFSeW_WebISS", kWebISS},
    {"TNFSeW_geNFe", {}},
    {"TNFSeW_Horus", {}},
    {"TNFSeW_SilTecnologia", {}},
};

}  // namespace

// The span views the constant table without copying it and takes its length from the array, so new
// rows are included by themselves. The table has static storage, so the caller may keep the span
// for the life of the program.
std::span<const TAjustesClasse<TNFSeW_ABRASFv1>> AjustesABRASFv1() { return kClasses; }

}  // namespace vero::documents::nfse
