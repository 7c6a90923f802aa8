/*
 * Describes each field once, as a constant row with its tag, format, size limits, occurrence and
 * the access to its member, so that writing and reading share one definition. Linha builds a row,
 * and the helpers around it supply the member access: plain, through a pair of code conversions,
 * or by way of a base class. The writers walk a whole table, a slice between two tags or one row
 * found by its tag. Row order is therefore output order, and renaming a tag or moving a row can
 * change what a slice covers.
 */
#pragma once
// The shared groups of the eSocial events as field tables: every event that
// writes (or reads) one of these groups walks the same rows. The writers in
// eSocialGrupos.cpp keep only the conditions between fields and groups.

#include <string>
#include <string_view>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/esocial/eSocialModelo.h"
#include "documents/esocial/eSocialModeloFolha.h"
#include "documents/esocial/eSocialModeloTrabalhador.h"

namespace vero::documents::esocial::grupos {

using F = TFormatoCampo;
using D = TDecimaisCampo;

// Occurrences: always written, or left out when empty.
inline constexpr int16_t M = 1;
// Lets a writer walk a whole table without testing each member: fimValid in kIdePeriodo is such a
// row, and GerarIdePeriodo has no condition for a period without an end.
inline constexpr int16_t O = 0;

// Version windows compare by the order of the layout versions.
constexpr double Desde(TVersaoeSocial v) { return static_cast<double>(static_cast<int>(v)); }

// Takes the values in a fixed order to keep the tables short; min and max stand side by side and
// are easy to swap. A desde of 0 sets no lower version limit. The tag is kept as a view, so it
// must be a literal or something that lives as long as the table.
template <typename G>
constexpr TDescricaoCampo<G> Linha(std::string_view tag, TFormatoCampo formato, int16_t min, int16_t max,
                                   int16_t ocorrencias, TMembroCampo<G> membro, double desde = 0) {
  TDescricaoCampo<G> c;
  c.Tag = tag;
  c.Formato = formato;
  c.Min = min;
  c.Max = max;
  c.Ocorrencias = ocorrencias;
  c.Membro = membro;
  c.VersaoMinima = desde;
  return c;
}

// A coded member through the conversions named after its tag.
template <auto Campo, auto ParaTexto, auto DeTexto>
constexpr auto Cod() {
  // ParaTexto serves writing and DeTexto serves reading. The two must undo each other, or a value
  // would change between being written and read back.
  return Codigo<Campo, ParaTexto, DeTexto>();
}

// A member a group takes from its base class, seen from the group.
template <typename G, auto Campo>
constexpr TMembroCampo<G> DaBase() {
  // A member pointer taken from the base gives an access typed for the base, which a row of the
  // derived group cannot hold. The two functions take the derived object and let it convert to its
  // base on the call. They capture nothing, so the rows can remain compile-time constants.
  return {[](const G& g) { return Membro<Campo>().Valor(g); },
          [](G& g, const TVariant& v) { Membro<Campo>().Atribuir(g, v); }};
}
template <typename G, auto Campo, auto ParaTexto, auto DeTexto>
constexpr TMembroCampo<G> CodDaBase() {
  // The same bridge for a coded member, with both conversions applied on the base's side.
  return {[](const G& g) { return Codigo<Campo, ParaTexto, DeTexto>().Valor(g); },
          [](G& g, const TVariant& v) { Codigo<Campo, ParaTexto, DeTexto>().Atribuir(g, v); }};
}

// A row that is also an INI key of the group's section: the tag, unless
// another key is given.
template <typename G>
constexpr TDescricaoCampo<G> ComIni(TDescricaoCampo<G> c, TTipoIni tipo, std::string_view padrao = {},
                                    std::string_view chave = {}) {
  // Works on its own copy of the row and returns it, so the call can wrap Linha inside a table.
  // With no chave the key is the tag: the nmResp row gets the key "nmResp". The XML side of the
  // row is left as it was.
  c.Ini.Chaves = chave.empty() ? c.Tag : chave;
  c.Ini.Tipo = tipo;
  c.Ini.Padrao = padrao;
  return c;
}

// The CNPJ root of an employer's number.
inline std::string RaizInscricao(const std::string& nr) { return nr.substr(0, 8); }

// ======== identification, payment and process groups ========

// tpAmb comes from the component, not the model: its row has no member.
inline constexpr TDescricaoCampo<TIdeEvento> kIdeEvento[] = {
    Linha<TIdeEvento>("tpAmb", F::fcTexto, 1, 1, M, {}),
    Linha<TIdeEvento>("procEmi", F::fcTexto, 1, 1, M,
                      Cod<&TIdeEvento::procEmi, ProcEmiESocialToStr, StrToProcEmiESocial>()),
    Linha<TIdeEvento>("verProc", F::fcTexto, 1, 20, M, Membro<&TIdeEvento::verProc>()),
};

// The writer picks these rows one at a time, because each has its own condition. GerarIdeEvento3
// also borrows the indGuia row, so a change to it reaches both groups.
inline constexpr TDescricaoCampo<TIdeEvento2> kIdeEvento2[] = {
    Linha<TIdeEvento2>("indRetif", F::fcTexto, 1, 1, M,
                       Cod<&TIdeEvento2::indRetif, IndRetifToStr, StrToIndRetif>()),
    Linha<TIdeEvento2>("nrRecibo", F::fcTexto, 1, 40, O, Membro<&TIdeEvento2::nrRecibo>()),
    Linha<TIdeEvento2>("indGuia", F::fcTexto, 1, 1, O, Membro<&TIdeEvento2::indGuia>()),
};

// Walked whole when the kind of period is wanted; otherwise perApur is picked alone. A row added
// here would be written only in the first case.
inline constexpr TDescricaoCampo<TIdeEvento3> kIdeEvento3[] = {
    Linha<TIdeEvento3>("indApuracao", F::fcTexto, 1, 1, M,
                       Cod<&TIdeEvento3::indApuracao, IndApuracaoToStr, StrToIndApuracao>()),
    Linha<TIdeEvento3>("perApur", F::fcTexto, 7, 7, M, Membro<&TIdeEvento3::perApur>()),
};

// The guide has its own row here, typed for TIdeEvento4. It stands after perApur, outside the
// slice for the period, because it has a separate flag.
inline constexpr TDescricaoCampo<TIdeEvento4> kIdeEvento4[] = {
    Linha<TIdeEvento4>("indApuracao", F::fcTexto, 1, 1, M,
                       Cod<&TIdeEvento4::indApuracao, IndApuracaoToStr, StrToIndApuracao>()),
    Linha<TIdeEvento4>("perApur", F::fcTexto, 7, 7, M, Membro<&TIdeEvento4::perApur>()),
    Linha<TIdeEvento4>("indGuia", F::fcTexto, 1, 1, O, Membro<&TIdeEvento4::indGuia>()),
};

// A registration as most groups write it: the type's code and the number.
inline constexpr TDescricaoCampo<TInscricao> kInscricao[] = {
    Linha<TInscricao>("tpInsc", F::fcTexto, 1, 1, M, Cod<&TInscricao::tpInsc, TpInscToStr, StrToTpInsc>()),
    Linha<TInscricao>("nrInsc", F::fcTexto, 1, 15, M, Membro<&TInscricao::nrInsc>()),
};

// The employer: the whole number for persons and federal bodies, the CNPJ
// root for the others.
inline constexpr TDescricaoCampo<TInscricao> kIdeEmpregador[] = {
    Linha<TInscricao>("tpInsc", F::fcTexto, 1, 1, M, Cod<&TInscricao::tpInsc, TpInscToStr, StrToTpInsc>()),
    Linha<TInscricao>("nrInsc", F::fcTexto, 14, 14, M, Membro<&TInscricao::nrInsc>()),
};
// Holds only the number, as the type code is always taken from kIdeEmpregador. RaizInscricao cuts
// the value as it is read: 12345678000199 becomes 12345678, which fits the fixed size of 8. A
// number shorter than 8 characters comes through as it is, and an empty one stays empty.
inline constexpr TDescricaoCampo<TInscricao> kIdeEmpregadorRaiz[] = {
    Linha<TInscricao>("nrInsc", F::fcTexto, 8, 8, M, Ajustado<&TInscricao::nrInsc, RaizInscricao>()),
};

// Both ends have a fixed size of 7 characters, but only the start is required, so a period may be
// left open.
inline constexpr TDescricaoCampo<TIdePeriodo> kIdePeriodo[] = {
    Linha<TIdePeriodo>("iniValid", F::fcTexto, 7, 7, M, Membro<&TIdePeriodo::iniValid>()),
    Linha<TIdePeriodo>("fimValid", F::fcTexto, 7, 7, O, Membro<&TIdePeriodo::fimValid>()),
};

// The CPF is text of exactly 11 characters, so leading zeros are kept.
inline constexpr TDescricaoCampo<TideTrabalhador> kIdeTrabalhador[] = {
    Linha<TideTrabalhador>("cpfTrab", F::fcTexto, 11, 11, M, Membro<&TideTrabalhador::cpfTrab>()),
};

// GerarIdeVinculo takes these rows singly, by tag. That a row is here does not mean it is written:
// the matricula depends on the category and codCateg on the caller's flags.
inline constexpr TDescricaoCampo<TIdeVinculo> kIdeVinculo[] = {
    Linha<TIdeVinculo>("cpfTrab", F::fcTexto, 11, 11, M, Membro<&TIdeVinculo::cpfTrab>()),
    Linha<TIdeVinculo>("matricula", F::fcTexto, 1, 30, O, Membro<&TIdeVinculo::matricula>()),
    Linha<TIdeVinculo>("codCateg", F::fcInteiro, 3, 3, O, Membro<&TIdeVinculo::codCateg>()),
};
// Differs from kIdeVinculo in the matricula's minimum of 0 instead of 1. The writer walks cpfTrab
// to matricula as a slice, so codCateg has to stay after them.
inline constexpr TDescricaoCampo<TIdeVinculo> kIdeVinculoNaoObrig[] = {
    Linha<TIdeVinculo>("cpfTrab", F::fcTexto, 11, 11, M, Membro<&TIdeVinculo::cpfTrab>()),
    Linha<TIdeVinculo>("matricula", F::fcTexto, 0, 30, O, Membro<&TIdeVinculo::matricula>()),
    Linha<TIdeVinculo>("codCateg", F::fcInteiro, 3, 3, O, Membro<&TIdeVinculo::codCateg>()),
};

// Walked whole by GerarIdeFolhaPagto, while GerarIdeFolhaPagtoPerApur finds perApur by its tag.
inline constexpr TDescricaoCampo<TIdeFolhaPagto> kIdeFolhaPagto[] = {
    Linha<TIdeFolhaPagto>("indApuracao", F::fcTexto, 1, 1, M,
                          Cod<&TIdeFolhaPagto::indApuracao, IndApuracaoToStr, StrToIndApuracao>()),
    Linha<TIdeFolhaPagto>("perApur", F::fcTexto, 7, 7, M, Membro<&TIdeFolhaPagto::perApur>()),
};

// Has no tpProc and allows 21 characters in nrProc, against 20 in kProcAdmJud, so one table cannot
// stand in for the other.
inline constexpr TDescricaoCampo<TProcesso> kProcessoSuspensao[] = {
    Linha<TProcesso>("nrProc", F::fcTexto, 1, 21, M, Membro<&TProcesso::nrProc>()),
    Linha<TProcesso>("codSusp", F::fcTexto, 1, 14, O, Membro<&TProcesso::codSusp>()),
};

// The two rows are always picked by tag, each under its own condition in GerarAliqGilRat. The rate
// is a code of one character, while the factor is a number with four decimals.
inline constexpr TDescricaoCampo<TAliqGilRat> kAliqGilRat[] = {
    Linha<TAliqGilRat>("aliqRat", F::fcTexto, 1, 1, M, Cod<&TAliqGilRat::aliqRat, AliqRatToStr, StrToAliqRat>()),
    Linha<TAliqGilRat>("fap", F::fcDecimal4, 1, 5, O, Membro<&TAliqGilRat::fap>()),
};

// The RAT and the FAP process have the same rows.
template <typename P>
inline constexpr TDescricaoCampo<P> kProcAdmJud[] = {
    Linha<P>("tpProc", F::fcTexto, 1, 1, M, Cod<&P::tpProc, TpProcToStr, StrToTpProc>()),
    Linha<P>("nrProc", F::fcTexto, 1, 20, M, DaBase<P, &TProcesso::nrProc>()),
    Linha<P>("codSusp", F::fcTexto, 1, 14, O, DaBase<P, &TProcesso::codSusp>()),
};

// tpTrib must stay first: the short form of the group is the slice from nrProcJud to codSusp, and
// a tribute row placed between them would be written there too.
inline constexpr TDescricaoCampo<TProcJudTrabCollectionItem> kProcJudTrab[] = {
    Linha<TProcJudTrabCollectionItem>("tpTrib", F::fcTexto, 1, 1, M,
                                      Cod<&TProcJudTrabCollectionItem::tpTrib, TpTribToStr, StrToTpTrib>()),
    Linha<TProcJudTrabCollectionItem>("nrProcJud", F::fcTexto, 1, 20, M,
                                      Membro<&TProcJudTrabCollectionItem::nrProcJud>()),
    Linha<TProcJudTrabCollectionItem>("codSusp", F::fcTexto, 1, 14, M, Membro<&TProcJudTrabCollectionItem::codSusp>()),
};

// Only the code is a field of this group; the other employers are a list, which GerarInfoMV writes
// after this row.
inline constexpr TDescricaoCampo<TInfoMV> kInfoMV[] = {
    Linha<TInfoMV>("indMV", F::fcTexto, 1, 1, M, Cod<&TInfoMV::indMV, IndMVToStr, StrToIndMV>()),
};

// codCateg accepts 1 to 3 digits here, where the bond tables ask for exactly 3.
inline constexpr TDescricaoCampo<TRemunOutrEmprCollectionItem> kRemunOutrEmpr[] = {
    Linha<TRemunOutrEmprCollectionItem>("tpInsc", F::fcTexto, 1, 1, M,
                                        Cod<&TRemunOutrEmprCollectionItem::tpInsc, TpInscToStr, StrToTpInsc>()),
    Linha<TRemunOutrEmprCollectionItem>("nrInsc", F::fcTexto, 1, 15, M, Membro<&TRemunOutrEmprCollectionItem::nrInsc>()),
    Linha<TRemunOutrEmprCollectionItem>("codCateg", F::fcInteiro, 1, 3, M,
                                        Membro<&TRemunOutrEmprCollectionItem::codCateg>()),
    Linha<TRemunOutrEmprCollectionItem>("vlrRemunOE", F::fcDecimal2, 1, 14, M,
                                        Membro<&TRemunOutrEmprCollectionItem::vlrRemunOE>()),
};

// tpInsc is written as an integer here.
inline constexpr TDescricaoCampo<TideEstabLotItem> kIdeEstabLot[] = {
    Linha<TideEstabLotItem>("tpInsc", F::fcInteiro, 1, 1, M, Cod<&TideEstabLotItem::tpInsc, TpInscToStr, StrToTpInsc>()),
    Linha<TideEstabLotItem>("nrInsc", F::fcTexto, 1, 15, M, Membro<&TideEstabLotItem::nrInsc>()),
    Linha<TideEstabLotItem>("codLotacao", F::fcTexto, 1, 30, M, Membro<&TideEstabLotItem::codLotacao>()),
};

// indApurIR has to remain last. The writer takes everything from codRubr to vrRubr as a slice and
// adds this field only when it has a value; a row inserted inside the slice is written for each
// item with no change to the writer.
inline constexpr TDescricaoCampo<TRubricaCollectionItem> kItensRemun[] = {
    Linha<TRubricaCollectionItem>("codRubr", F::fcTexto, 1, 30, M, Membro<&TRubricaCollectionItem::codRubr>()),
    Linha<TRubricaCollectionItem>("ideTabRubr", F::fcTexto, 1, 8, M, Membro<&TRubricaCollectionItem::ideTabRubr>()),
    Linha<TRubricaCollectionItem>("qtdRubr", F::fcDecimal2, 1, 6, O, Membro<&TRubricaCollectionItem::qtdRubr>()),
    Linha<TRubricaCollectionItem>("fatorRubr", F::fcDecimal2, 1, 5, O, Membro<&TRubricaCollectionItem::fatorRubr>()),
    Linha<TRubricaCollectionItem>("vrRubr", F::fcDecimal2, 1, 14, M, Membro<&TRubricaCollectionItem::vrRubr>()),
    Linha<TRubricaCollectionItem>("indApurIR", F::fcTexto, 1, 1, O,
                                  Cod<&TRubricaCollectionItem::indApurIR, IndApurIRToStr, StrToIndApurIR>()),
};

// The institution is text of exactly 3 characters and not an integer, so a code such as 001 keeps
// its zeros.
inline constexpr TDescricaoCampo<TdescFolha> kDescFolha[] = {
    Linha<TdescFolha>("tpDesc", F::fcTexto, 1, 1, M, Cod<&TdescFolha::tpDesc, TpDescToStr, StrToTpDesc>()),
    Linha<TdescFolha>("instFinanc", F::fcTexto, 3, 3, M, Membro<&TdescFolha::instFinanc>()),
    Linha<TdescFolha>("nrDoc", F::fcTexto, 2, 15, M, Membro<&TdescFolha::nrDoc>()),
    Linha<TdescFolha>("observacao", F::fcTexto, 1, 255, O, Membro<&TdescFolha::observacao>()),
};

// The exposure degree goes out as the text of its code. GerarInfoAgNocivo has no test of its own;
// its caller checks that the object exists.
inline constexpr TDescricaoCampo<TInfoAgNocivo> kInfoAgNocivo[] = {
    Linha<TInfoAgNocivo>("grauExp", F::fcTexto, 1, 1, M, Cod<&TInfoAgNocivo::grauExp, GrauExpToStr, StrToGrauExp>()),
};

// The row is required once the group is open; GerarInfoSimples leaves out the group when the code
// is unset.
inline constexpr TDescricaoCampo<TinfoSimples> kInfoSimples[] = {
    Linha<TinfoSimples>("indSimples", F::fcTexto, 1, 1, M,
                        Cod<&TinfoSimples::indSimples, IndSimplesToStr, StrToIndSimples>()),
};

// nrProcRRA: an optional process number, as long as the other process
// numbers of these groups.
inline constexpr TDescricaoCampo<TInfoRRA> kInfoRRA[] = {
    Linha<TInfoRRA>("tpProcRRA", F::fcTexto, 1, 1, M, Cod<&TInfoRRA::tpProcRRA, TpProcRRAToStr, StrToTpProcRRA>()),
    Linha<TInfoRRA>("nrProcRRA", F::fcTexto, 0, 20, O, Membro<&TInfoRRA::nrProcRRA>()),
    Linha<TInfoRRA>("descRRA", F::fcTexto, 1, 50, M, Membro<&TInfoRRA::descRRA>()),
    Linha<TInfoRRA>("qtdMesesRRA", F::fcDecimal1, 1, 4, M, Membro<&TInfoRRA::qtdMesesRRA>()),
};

// Both amounts are optional, with a minimum of 0. The element around them is opened by
// GerarDespProcJud whatever they hold.
inline constexpr TDescricaoCampo<TDespProcJud> kDespProcJud[] = {
    Linha<TDespProcJud>("vlrDespCustas", F::fcDecimal2, 0, 14, O, Membro<&TDespProcJud::vlrDespCustas>()),
    Linha<TDespProcJud>("vlrDespAdvogados", F::fcDecimal2, 0, 14, O, Membro<&TDespProcJud::vlrDespAdvogados>()),
};

// The number has a fixed size of 14 here, not the range of 1 to 15 that kInscricao allows, so the
// general table would not check the same thing.
inline constexpr TDescricaoCampo<TIdeAdvCollectionItem> kIdeAdv[] = {
    Linha<TIdeAdvCollectionItem>("tpInsc", F::fcTexto, 1, 1, M,
                                 Cod<&TIdeAdvCollectionItem::tpInsc, TpInscToStr, StrToTpInsc>()),
    Linha<TIdeAdvCollectionItem>("nrInsc", F::fcTexto, 14, 14, M, Membro<&TIdeAdvCollectionItem::nrInsc>()),
    Linha<TIdeAdvCollectionItem>("vlrAdv", F::fcDecimal2, 1, 14, M, Membro<&TIdeAdvCollectionItem::vlrAdv>()),
};

// dia has no version limit, and hrsTrab starts with veS01_03_00. The limit works only if the walk
// is given the layout version, which GerarInfoInterm does through its context. The hours are text
// of 4 characters, so a leading zero is kept.
inline constexpr TDescricaoCampo<TinfoIntermCollectionItem> kInfoInterm[] = {
    Linha<TinfoIntermCollectionItem>("dia", F::fcInteiro, 1, 2, M, Membro<&TinfoIntermCollectionItem::dia>()),
    Linha<TinfoIntermCollectionItem>("hrsTrab", F::fcTexto, 4, 4, O, Membro<&TinfoIntermCollectionItem::hrsTrab>(),
                                     Desde(TVersaoeSocial::veS01_03_00)),
};

// The receipt of the original event has a fixed size of 23 characters, unlike the nrRecibo of a
// rectification, which may have 1 to 40.
inline constexpr TDescricaoCampo<TperAnt> kPerAnt[] = {
    Linha<TperAnt>("perRefAjuste", F::fcTexto, 7, 7, M, Membro<&TperAnt::perRefAjuste>()),
    Linha<TperAnt>("nrRec1210Orig", F::fcTexto, 23, 23, M, Membro<&TperAnt::nrRec1210Orig>()),
};

// The number's tag is spelt per event: both spellings are rows.
inline constexpr TDescricaoCampo<TEmitente> kEmitente[] = {
    Linha<TEmitente>("nmEmit", F::fcTexto, 1, 70, M, Membro<&TEmitente::nmEmit>()),
    Linha<TEmitente>("ideOC", F::fcTexto, 1, 1, M, Cod<&TEmitente::ideOC, IdeOCToStr, StrToIdeOC>()),
    Linha<TEmitente>("nrOC", F::fcTexto, 1, 14, M, Membro<&TEmitente::nrOC>()),
    Linha<TEmitente>("nrOc", F::fcTexto, 1, 14, M, SoEscrita(Membro<&TEmitente::nrOC>())),
    Linha<TEmitente>("ufOC", F::fcTexto, 2, 2, O, Membro<&TEmitente::ufOC>()),
};

// Written as attributes of one element.
inline constexpr TDescricaoCampo<TNfsItem> kNfs[] = {
    Linha<TNfsItem>("serie", F::fcTexto, 0, 0, M, Membro<&TNfsItem::serie>()),
    Linha<TNfsItem>("nrDocto", F::fcTexto, 0, 0, M, Membro<&TNfsItem::nrDocto>()),
    Linha<TNfsItem>("dtEmisNF", F::fcData, 0, 0, M, Data<&TNfsItem::dtEmisNF>()),
    Linha<TNfsItem>("vlrBruto", F::fcDecimal2, 0, 0, M, Membro<&TNfsItem::vlrBruto>()),
    Linha<TNfsItem>("vrCPDescPR", F::fcDecimal2, 0, 0, M, Membro<&TNfsItem::vrCPDescPR>()),
    Linha<TNfsItem>("vrRatDescPR", F::fcDecimal2, 0, 0, M, Membro<&TNfsItem::vrRatDescPR>()),
    Linha<TNfsItem>("vrSenarDesc", F::fcDecimal2, 0, 0, M, Membro<&TNfsItem::vrSenarDesc>()),
};

// These rows double as INI keys, each named after its tag and read as text. The email is optional
// in the XML yet has its key like the other three.
inline constexpr TDescricaoCampo<TIdeRespInf> kIdeRespInf[] = {
    ComIni(Linha<TIdeRespInf>("nmResp", F::fcTexto, 1, 70, M, Membro<&TIdeRespInf::nmResp>()), TTipoIni::Texto),
    ComIni(Linha<TIdeRespInf>("cpfResp", F::fcTexto, 11, 11, M, Membro<&TIdeRespInf::cpfResp>()), TTipoIni::Texto),
    ComIni(Linha<TIdeRespInf>("telefone", F::fcTexto, 1, 13, M, Membro<&TIdeRespInf::telefone>()), TTipoIni::Texto),
    ComIni(Linha<TIdeRespInf>("email", F::fcTexto, 1, 60, O, Membro<&TIdeRespInf::email>()), TTipoIni::Texto),
};

// The size of 10 is that of a date with a four-digit year, two-digit month and day, and two
// separators. Data gives the access to the member in place of Membro, to go with the date format.
// The version limit is tested in GerarQuarentena and not held in the row, because it applies to
// the whole group.
inline constexpr TDescricaoCampo<TQuarentena> kQuarentena[] = {
    Linha<TQuarentena>("dtFimQuar", F::fcData, 10, 10, M, Data<&TQuarentena::dtFimQuar>()),
};

}  // namespace vero::documents::esocial::grupos
