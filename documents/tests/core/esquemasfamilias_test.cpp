// The CT-e (layout 4.00), MDF-e (3.00) and BP-e (1.00) code tables against
// the official schema packages of those versions. The layouts our
// converters follow keep codes the packages no longer allow (or never did)
// and lack a few the packages allow; each such difference is recorded here
// as expected, and any other disagreement fails.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "ComparaXsd.h"
#include "LeitorXsd.h"
#include "documents/core/DedoVAdConversao.h"
#include "documents/core/vkmdfeConversaoMDFe.h"
#include "documents/core/vkteConversaoCTe.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::teste {
namespace {

namespace cte = vero::documents::vkteConversaoCTe;
namespace mdfe = vero::documents::vkmdfeConversaoMDFe;
namespace bpe = vero::documents::DedoVAdConversao;

// Schema packages, relative to the test data.
const std::vector<const char*> kCTe = {
    "xsd-cte/nfephp-org+sped-cte/schemes/PL_CTe_400", "xsd-cte/nfephp-org+sped-cte/schemes/PL_CTe_400_RTC",
    "xsd-cte/wmixvideo+nfe/src/main/resources/schemas/PL_CTe_400_NT2026.002 RTC_1.00"};
// Kept apart from kCTe because it serves only the file check; the field comparisons do not search
// it.
const std::vector<const char*> kCTeDist = {"xsd-cte/wmixvideo+nfe/src/main/resources/schemas/PL_CTeDistDFe_100"};
const std::vector<const char*> kMDFe = {
    "xsd-mdfe/nfephp-org+sped-mdfe/schemes/PL_MDFe_300a",
    "xsd-mdfe/wmixvideo+nfe/src/main/resources/schemas/PL_MDFe_300b_NT012025_1.03"};
// As for the CT-e, only the file check uses this list.
const std::vector<const char*> kMDFeDist = {"xsd-mdfe/nfephp-org+sped-mdfe/schemes/PL_MDFeDistDFe_100"};
// The BP-e has a single package, which serves both the codes and the schema files.
const std::vector<const char*> kBPe = {"xsd-bpe/nfephp-org+sped-bpe/schemes/PL_BPe_100b"};

// Event codes a family's reader knows, among the codes of the common
// event table.
Codigos EventosLidos(vknConversao::TvknTpEvento (*leitor)(bool&, std::string_view)) {
  // The candidates are all codes of the common event table, up to its last enumerator. A code that
  // a family's reader accepts but that table lacks does not show up in the result.
  Codigos todos;
  for (int i = 0; i <= static_cast<int>(vknConversao::TvknTpEvento::teCancVinculoPgto); ++i)
    todos.insert(vknConversao::TpEventoToStr(static_cast<vknConversao::TvknTpEvento>(i)));
  // The reader filters the candidates, so each family is compared only by the events it knows
  // itself.
  return CodigosAceitos(leitor, todos);
}

// Schema names whose file ("<name>_v<version>.xsd") no package has, and
// those a package has only in another letter case (file names are case
// sensitive here).
template <typename S>
void ConfereArquivos(const char* nome, std::string (*toStr)(S), int n, const std::vector<const char*>& pacotes,
                     const std::string& versao, const Codigos& semArquivo, const Codigos& outraCaixa) {
  // Names the table in the failure messages, since three enumerations go through the same checks.
  SCOPED_TRACE(nome);
  // A name lands in one of these sets or in neither, and neither means that a package has the file
  // exactly as written.
  Codigos sem, caixa;
  for (int i = 0; i < n; ++i) {
    // The version is part of the name looked for: "CTeOS" with "4.00" gives "CTeOS_v4.00.xsd". A
    // schema present only in another version therefore counts as having no file.
    const std::string arquivo = toStr(static_cast<S>(i)) + "_v" + versao + ".xsd";
    // Both flags gather over all packages, so an exact name in one of them outweighs a different
    // letter case in another.
    bool exato = false, parecido = false;
    for (const char* p : pacotes)
      for (const auto& a : TPacoteXsd::De(p).Arquivos()) {
        exato = exato || a == arquivo;
        // SameText ignores letter case, so an exact match sets this flag too, and testing it first
        // below is enough to find names without a file.
        parecido = parecido || vero::rtl::SameText(a, arquivo);
      }
    // With only cte_v4.00.xsd at hand, "CTe" is similar but not exact and goes to caixa; with no
    // such file in any letter case it goes to sem.
    if (!parecido) sem.insert(toStr(static_cast<S>(i)));
    else if (!exato) caixa.insert(toStr(static_cast<S>(i)));
  }
  // Both sets must equal the recorded ones, so a file that appears in an updated package fails the
  // test until its name is taken off the list.
  EXPECT_EQ(ListaCodigos(sem), ListaCodigos(semArquivo));
  EXPECT_EQ(ListaCodigos(caixa), ListaCodigos(outraCaixa));
  // Printed on each run, even when both sets are empty, so the state of the packages can be read
  // from the log.
  std::cout << "[recorded] " << nome << ": no schema file for " << ListaCodigos(sem)
            << ", file only in another letter case for " << ListaCodigos(caixa) << "\n";
}

// ---- CT-e 4.00 ----

TEST(EsquemasFamilias, CTeDocumentCodes) {
  // The last two arguments of these comparisons are the recorded differences: first the codes we
  // write that no package allows, then those a package lists that we lack.
  ComparaComXsd("CT-e versao", CodigosEscritos(cte::VersaoCTeToStr, 3), {{kCTe, "versao", "infCte"}},
                {"2.00", "3.00"}, {});
  // The modal version depends on the layout version and on the modal, so all 3 x 6 = 18 pairs are
  // tried; the set reduces them to the distinct versions.
  Codigos versoesModal;
  for (int v = 0; v < 3; ++v)
    for (int m = 0; m < 6; ++m)
      versoesModal.insert(cte::VersaoModalCTeToStr(static_cast<cte::TVersaoCTe>(v), static_cast<cte::TvknModal>(m)));
  ComparaComXsd("CT-e versaoModal", versoesModal, {{kCTe, "versaoModal", "infModal"}}, {"2.00", "3.00"}, {});
  // The group matters here: the tag mod also occurs in infNF, which has a table of its own below.
  ComparaComXsd("CT-e mod", CodigosEscritos(cte::ModeloCTeToStr, 4), {{kCTe, "mod", "/ide"}}, {}, {});
  // The packages restrict event codes to six digits only.
  ComparaComXsd("CT-e tpEvento", EventosLidos(cte::StrToTpEventoCTe), {{kCTe, "tpEvento", "infEvento"}}, {"-99999"},
                {});
}

TEST(EsquemasFamilias, CTeFieldCodes) {
  // Annulment (2) is gone from layout 4.00.
  ComparaComXsd("tpCTe", CodigosEscritos(cte::TipoCTeToStr, 7), {{kCTe, "tpCTe", "ide"}}, {"2"}, {});
  // Nine ordinals, with no difference recorded in either direction.
  ComparaComXsd("tpServ", CodigosEscritos(cte::TpServToStr, 9), {{kCTe, "tpServ", "ide"}}, {}, {});
  ComparaComXsd("retira", CodigosEscritos(cte::TpRetiraToStr, 2), {{kCTe, "retira", "ide"}}, {}, {});
  ComparaComXsd("toma", CodigosEscritos(cte::TpTomadorToStr, 5), {{kCTe, "toma", "ide"}}, {}, {});
  // The "-1" that the table writes for one of its ordinals is no value of the tag. tpHor, next,
  // has the same one.
  ComparaComXsd("tpPer", CodigosEscritos(cte::TpDataPeriodoToStr, 6), {{kCTe, "tpPer", "Entrega"}}, {"-1"}, {});
  ComparaComXsd("tpHor", CodigosEscritos(cte::TpHorarioIntervaloToStr, 6), {{kCTe, "tpHor", "Entrega"}}, {"-1"},
                {});
  // The tag tpDoc has two meanings in the CT-e, each with its own table: other documents here,
  // earlier paper documents in the next comparison.
  ComparaComXsd("tpDoc (infOutros)", CodigosEscritos(cte::TpDocumentoToStr, 5), {{kCTe, "tpDoc", "infOutros"}}, {},
                {});
  // Eight codes of this older, longer table are recorded as extra, so of its fifteen ordinals at
  // most seven can write a code that idDocAntPap allows.
  ComparaComXsd("tpDoc (idDocAntPap)", CodigosEscritos(cte::TpDocumentoAnteriorToStr, 15),
                {{kCTe, "tpDoc", "idDocAntPap"}}, {"00", "01", "02", "03", "04", "05", "06", "99"}, {});
  // The model of a referenced invoice, not that of the CT-e itself, which is checked in
  // CTeDocumentCodes.
  ComparaComXsd("mod (infNF)", CodigosEscritos(cte::TpModeloNFToStr, 2), {{kCTe, "mod", "infNF"}}, {}, {});
  ComparaComXsd("CRT (CT-e)", CodigosEscritos(cte::CRTCTeToStr, 5), {{kCTe, "CRT", "emit"}}, {}, {});
  // Layout 4.00 keeps only the issuer and the taker as insurance responsible.
  ComparaComXsd("respSeg (CT-e)", CodigosEscritos(cte::TpRspSegToStr, 6), {{kCTe, "respSeg", "seg"}},
                {"0", "1", "2", "3"}, {});
  // This and the next table describe the same group, infEspecie, and both must match it exactly.
  ComparaComXsd("tpEspecie", CodigosEscritos(cte::EspecieToStr, 4), {{kCTe, "tpEspecie", "infEspecie"}}, {}, {});
  ComparaComXsd("tpNumerario", CodigosEscritos(cte::TpNumerarioToStr, 2), {{kCTe, "tpNumerario", "infEspecie"}}, {},
                {});
  ComparaComXsd("tpComp (GTV-e)", CodigosEscritos(cte::TpCompToStr, 6), {{kCTe, "tpComp", "Comp"}}, {}, {});
  // Looked up inside the event detail evIECTe and not in the CT-e document itself.
  ComparaComXsd("tpMotivo", CodigosEscritos(cte::TpMotivoToStr, 4), {{kCTe, "tpMotivo", "evIECTe"}}, {}, {});
  ComparaComXsd("tpPrest", CodigosEscritos(cte::TpPrestToStr, 2), {{kCTe, "tpPrest", "infDocAnt"}}, {}, {});
}

TEST(EsquemasFamilias, CTeModalCodes) {
  // No enclosing group is given, so the field is looked up by its name alone.
  ComparaComXsd("tpFretamento", CodigosEscritos(cte::TpFretamentoToStr, 3), {{kCTe, "tpFretamento", nullptr}}, {},
                {});
  ComparaComXsd("direc", CodigosEscritos(cte::TpDirecaoToStr, 4), {{kCTe, "direc", "aquav"}}, {}, {});
  ComparaComXsd("tpTraf", CodigosEscritos(cte::TpTrafegoToStr, 4), {{kCTe, "tpTraf", "ferrov"}}, {}, {});
  // Both tags of trafMut take their code from this one table, so their domains are joined.
  ComparaComXsd("respFat/ferrEmi", CodigosEscritos(cte::TrafegoMutuoToStr, 2),
                {{kCTe, "respFat", "trafMut"}, {kCTe, "ferrEmi", "trafMut"}}, {}, {});
  ComparaComXsd("uniAP", CodigosEscritos(cte::TpUniMedToStr, 5), {{kCTe, "uniAP", "infTotAP"}}, {}, {});
  // The two-digit table reads exactly the codes of layout 4.00; the one
  // written is the one-digit table of layout 2.00.
  ComparaComXsd("cInfManu (read)", CodigosAceitos(cte::StrToTpInfManu, Numeros(0, 99, 2)),
                {{kCTe, "cInfManu", "natCarga"}}, {}, {});
  // Codes are compared as text, so "1" and "01" are different. The written and the allowed codes
  // have nothing in common: the nine one-digit codes are all extra and the fifteen two-digit ones
  // all lacking.
  ComparaComXsd("cInfManu (written)", CodigosEscritos(cte::TpInfManuToStr, 16), {{kCTe, "cInfManu", "natCarga"}},
                {"1", "2", "3", "4", "5", "6", "7", "8", "9"},
                {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14", "15"});
  // Four ordinals that must match the pipeline group exactly, unlike the contracting types of the
  // same group in the next comparison.
  ComparaComXsd("classDuto", CodigosEscritos(cte::ClassDutoToStr, 4), {{kCTe, "classDuto", "duto"}}, {}, {});
  // The package numbers the contracting types from 0.
  ComparaComXsd("tpContratacao", CodigosEscritos(cte::TpContratacaoToStr, 4), {{kCTe, "tpContratacao", "duto"}},
                {"3"}, {"0"});
  ComparaComXsd("indNegociavel", CodigosEscritos(cte::indNegociavelToStr, 2), {{kCTe, "indNegociavel", nullptr}}, {},
                {});
}

TEST(EsquemasFamilias, CTeSchemaFiles) {
  // A copy, because the distribution package is added for this check only and the shared list has
  // to stay as it is.
  std::vector<const char*> pacotes = kCTe;
  pacotes.insert(pacotes.end(), kCTeDist.begin(), kCTeDist.end());
  // Cancellation, receipt query and registry query left the 4.00 packages;
  // the distribution query has a package (and version) of its own.
  ConfereArquivos<cte::TSchemaCTe>("TSchemaCTe", cte::SchemaCTeToStr, 33, pacotes, "4.00",
                                   {"Erro", "cancCTe", "consCad", "consReciCTe", "distDFeInt"},
                                   {"CTe", "CTeOS", "CTeSimp", "EventoCTe", "InutCTe"});
  // The check above looks for distDFeInt_v4.00.xsd and so records the name as missing even though
  // this package was searched. The file is therefore confirmed here under the version it really
  // has.
  const auto& dist = TPacoteXsd::De(kCTeDist[0]).Arquivos();
  // Compares the name exactly, letter case included.
  EXPECT_NE(std::find(dist.begin(), dist.end(), "distDFeInt_v1.00.xsd"), dist.end());
}

// ---- MDF-e 3.00 ----

TEST(EsquemasFamilias, MDFeCodes) {
  // Two versions are written, and the 3.00 packages do not allow the older one.
  ComparaComXsd("MDF-e versao", CodigosEscritos(mdfe::VersaoMDFeToStr, 2), {{kMDFe, "versao", "infMDFe"}}, {"1.00"},
                {});
  // As for the CT-e, the result depends on two values: 2 versions x 4 modals make 8 pairs, reduced
  // to the distinct versions.
  Codigos versoesModal;
  for (int v = 0; v < 2; ++v)
    for (int m = 0; m < 4; ++m)
      versoesModal.insert(
          mdfe::VersaoModalMDFeToStr(static_cast<mdfe::TVersaoMDFe>(v), static_cast<mdfe::TModalMDFe>(m)));
  ComparaComXsd("MDF-e versaoModal", versoesModal, {{kMDFe, "versaoModal", "infModal"}}, {"1.00"}, {});
  // The code "-99999" comes from the common event table, and the reader of this family accepts it
  // too. It stands for an unmapped event, so no schema allows it.
  ComparaComXsd("MDF-e tpEvento", EventosLidos(mdfe::StrToTpEventoMDFe), {{kMDFe, "tpEvento", "infEvento"}},
                {"-99999"}, {});
  // Three ordinals, all of which ide must allow.
  ComparaComXsd("tpEmit", CodigosEscritos(mdfe::TpEmitenteToStr, 3), {{kMDFe, "tpEmit", "ide"}}, {}, {});
  ComparaComXsd("modal (MDF-e)", CodigosEscritos(mdfe::ModalMDFeToStr, 4), {{kMDFe, "modal", "ide"}}, {}, {});
  // "0" (no carrier) means leaving the tag out.
  ComparaComXsd("tpTransp", CodigosEscritos(mdfe::TransportadorToStr, 4), {{kMDFe, "tpTransp", "ide"}}, {"0"}, {});
  // The tag has the same name as in the CT-e, but here the two-ordinal table agrees with the
  // packages and needs no record.
  ComparaComXsd("respSeg (MDF-e)", CodigosEscritos(mdfe::RspSegMDFeToStr, 2), {{kMDFe, "respSeg", "seg"}}, {}, {});
  ComparaComXsd("tpCarga", CodigosEscritos(mdfe::TpCargaToStr, 12), {{kMDFe, "tpCarga", "prodPred"}}, {}, {});
  // This table belongs to infPag of the MDF-e and is separate from the NF-e table for indPag,
  // which records an extra code.
  ComparaComXsd("indPag (MDF-e)", CodigosEscritos(mdfe::IndPagMDFeToStr, 2), {{kMDFe, "indPag", "infPag"}}, {}, {});
  // tpComp exists in all three families covered here, each with a table of its own.
  ComparaComXsd("tpComp (MDF-e)", CodigosEscritos(mdfe::TpCompMDFeToStr, 5), {{kMDFe, "tpComp", "Comp"}}, {}, {});
  ComparaComXsd("indAltoDesemp", CodigosEscritos(mdfe::IndAltoDesempToStr, 2), {{kMDFe, "indAltoDesemp", nullptr}},
                {}, {});
  // The 3.00 packages allow only the TAG and the plate reading.
  ComparaComXsd("tpValePed", CodigosEscritos(mdfe::TpValePedToStr, 5), {{kMDFe, "tpValePed", nullptr}}, {"02", "03"},
                {});
  // Eleven ordinals and no recorded difference, so a category added by a newer package fails here
  // first.
  ComparaComXsd("categCombVeic", CodigosEscritos(mdfe::CategCombVeicToStr, 11), {{kMDFe, "categCombVeic", nullptr}},
                {}, {});
  // The last of the codes looked up without an enclosing group; no difference is recorded.
  ComparaComXsd("tpAntecip", CodigosEscritos(mdfe::TpAntecipToStr, 4), {{kMDFe, "tpAntecip", nullptr}}, {}, {});
}

TEST(EsquemasFamilias, MDFeSchemaFiles) {
  // Copied for the same reason as in CTeSchemaFiles: the shared list must not gain the
  // distribution package.
  std::vector<const char*> pacotes = kMDFe;
  pacotes.insert(pacotes.end(), kMDFeDist.begin(), kMDFeDist.end());
  // The version is fixed at "3.00" for all nineteen names, so distDFeInt is recorded as missing
  // unless a package has it under that version. EventoMDFe and MDFe differ from their files only
  // in letter case.
  ConfereArquivos<mdfe::TSchemaMDFe>("TSchemaMDFe", mdfe::SchemaMDFeToStr, 19, pacotes, "3.00",
                                     {"Erro", "distDFeInt"}, {"EventoMDFe", "MDFe"});
}

// ---- BP-e 1.00 ----

TEST(EsquemasFamilias, BPeCodes) {
  // There is one layout version, so a single ordinal is written and nothing may differ.
  ComparaComXsd("BP-e versao", CodigosEscritos(bpe::VersaoBPeToStr, 1), {{kBPe, "versao", "infBPe"}}, {}, {});
  ComparaComXsd("BP-e mod", CodigosEscritos(bpe::ModeloBPeToStr, 3), {{kBPe, "mod", "ide"}}, {}, {});
  // The same candidates as for the CT-e and the MDF-e, filtered this time by the reader of the
  // BP-e.
  ComparaComXsd("BP-e tpEvento", EventosLidos(bpe::StrToTpEventoBPe), {{kBPe, "tpEvento", "infEvento"}}, {"-99999"},
                {});
  // The metropolitan BP-e (4) came after package 1.00b.
  ComparaComXsd("tpBPe", CodigosEscritos(bpe::TipoBPeToStr, 3), {{kBPe, "tpBPe", "ide"}}, {"4"}, {});
  // The BP-e has its own modal enumeration with four ordinals, not the common one used for the
  // CT-e.
  ComparaComXsd("modal (BP-e)", CodigosEscritos(bpe::ModalBPeToStr, 4), {{kBPe, "modal", "ide"}}, {}, {});
  ComparaComXsd("tpSub", CodigosEscritos(bpe::TipoSubstituicaoBPeToStr, 3), {{kBPe, "tpSub", "infBPeSub"}}, {}, {});
  // The passenger's identity document, so this table has nothing to do with the two CT-e tables
  // for a tag of the same name.
  ComparaComXsd("tpDoc (BP-e)", CodigosEscritos(bpe::TipoDocumentoBPeToStr, 5), {{kBPe, "tpDoc", "infPassageiro"}},
                {}, {});
  ComparaComXsd("tpViagem", CodigosEscritos(bpe::TipoViagemBPeToStr, 2), {{kBPe, "tpViagem", "infViagem"}}, {}, {});
  // Eleven ordinals; "10" and "11" go beyond what the package lists for infViagem.
  ComparaComXsd("tpServ (BP-e)", CodigosEscritos(bpe::TipoServicoBPeToStr, 11), {{kBPe, "tpServ", "infViagem"}},
                {"10", "11"}, {});
  ComparaComXsd("tpAcomodacao", CodigosEscritos(bpe::TipoAcomodacaoBPeToStr, 5), {{kBPe, "tpAcomodacao", "infViagem"}},
                {}, {});
  ComparaComXsd("tpTrecho", CodigosEscritos(bpe::TipoTrechoBPeToStr, 3), {{kBPe, "tpTrecho", "infViagem"}}, {}, {});
  // The longest table of this file: 31 ordinals, of which only the code "00" is not allowed in
  // infTravessia.
  ComparaComXsd("tpVeiculo", CodigosEscritos(bpe::TipoVeiculoBPeToStr, 31), {{kBPe, "tpVeiculo", "infTravessia"}},
                {"00"}, {});
  // Shares the group infTravessia with the table above, but has no recorded difference.
  ComparaComXsd("sitVeiculo", CodigosEscritos(bpe::SitVeiculoBPeToStr, 3), {{kBPe, "sitVeiculo", "infTravessia"}}, {},
                {});
  // Fifteen ordinals; the three recorded codes are unknown to the package, and it lists none that
  // the table lacks.
  ComparaComXsd("tpDesconto", CodigosEscritos(bpe::TipoDescontoBPeToStr, 15), {{kBPe, "tpDesconto", "infValorBPe"}},
                {"11", "12", "13"}, {});
  ComparaComXsd("tpComp (BP-e)", CodigosEscritos(bpe::TipoComponenteBPeToStr, 7), {{kBPe, "tpComp", "Comp"}}, {}, {});
  // Separate from the NF-e card brands. Three of the codes from its eleven ordinals are not
  // allowed by this package.
  ComparaComXsd("tBand (BP-e)", CodigosEscritos(bpe::BandeiraCardBPeToStr, 11), {{kBPe, "tBand", "card"}},
                {"07", "08", "09"}, {});
  // Looked up in the group pag, whereas the NF-e keeps the tag of this name in detPag.
  ComparaComXsd("tPag (BP-e)", CodigosEscritos(bpe::FormaPagamentoBPeToStr, 7), {{kBPe, "tPag", "pag"}}, {"06"}, {});
  ComparaComXsd("tpEmis (BP-e)", CodigosEscritos(bpe::TipoEmissaoBPeToStr, 2), {{kBPe, "tpEmis", "ide"}}, {}, {});
  // Three ordinals against five in the CT-e table: each family has its own CRT enumeration, and a
  // change in one does not reach the others.
  ComparaComXsd("CRT (BP-e)", CodigosEscritos(bpe::CRTBPeToStr, 3), {{kBPe, "CRT", "emit"}}, {}, {});
  // The table writes "0" for one of its seven ordinals, and the package does not list it.
  ComparaComXsd("indPres (BP-e)", CodigosEscritos(bpe::PresencaCompradorBPeToStr, 7), {{kBPe, "indPres", "ide"}},
                {"0"}, {});
  // The package writes CST 90 in its ICMSSN group where the layout says "SN".
  ComparaComXsd("CST (BP-e)", CodigosEscritos(bpe::CSTIcmsBPeToStr, 7), {{kBPe, "CST", "TImp"}}, {"SN"}, {});
  // Three ordinals, as in the NF-e table for the same tag, and again no difference.
  ComparaComXsd("tpIntegra (BP-e)", CodigosEscritos(bpe::TpIntegraBPeToStr, 3), {{kBPe, "tpIntegra", "card"}}, {},
                {});
}

TEST(EsquemasFamilias, BPeSchemaFiles) {
  // Here the single package covers everything, so no list has to be joined. Seven of the thirteen
  // names are recorded without a 1.00 file, and two have one only in another letter case.
  ConfereArquivos<bpe::TSchemaBPe>(
      "TSchemaBPe", bpe::SchemaBPeToStr, 13, kBPe, "1.00",
      {"BPeTM", "Erro", "consStatServ", "distDFeInt", "evExcessoBagagem", "evCancVincPgto", "evVincPgto"},
      {"BPe", "EventoBPe"});
}

}  // namespace
}  // namespace vero::documents::teste
