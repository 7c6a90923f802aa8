#include "documents/esocial/vkesS2200.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/core/xml/Leitor.h"
#include "documents/esocial/eSocialGruposCampos.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::esocial::s2200 {

using namespace grupos;

namespace {

using I = TTipoIni;

// The rows this event reads: each is an INI key of its group's section and
// the element the XML reader takes, under the same name. The writing is
// the shared writers'.
template <typename G>
constexpr TDescricaoCampo<G> L(std::string_view tag, TFormatoCampo formato, TMembroCampo<G> membro, TTipoIni tipo,
                               std::string_view padrao = {}) {
  return ComIni(Linha<G>(tag, formato, 0, 0, O, membro), tipo, padrao);
}
// A key of the INI alone: the XML reader does not take it back.
template <typename G>
constexpr TDescricaoCampo<G> SoIni(std::string_view chave, TMembroCampo<G> membro, TTipoIni tipo,
                                   std::string_view padrao = {}) {
  return CampoIni<G>(chave, tipo, membro, padrao);
}
// A code whose conversion has no way back to text: read only.
template <auto M, auto DeTexto>
constexpr TMembroCampo<descricao::GrupoDe<M>> Lido() {
  using G = descricao::GrupoDe<M>;
  return {nullptr, [](G &g, const TVariant &v) {
            bool ok = false;
            g.*M = DeTexto(ok, v.AsString());
          }};
}

constexpr F T = F::fcTexto;
constexpr F D = F::fcData;
constexpr F N = F::fcInteiro;

using TR = TTrabalhador;
inline constexpr TDescricaoCampo<TR> kTrabalhadorLido[] = {
    L<TR>("cpfTrab", T, Membro<&TR::cpfTrab>(), I::Texto),
    L<TR>("nisTrab", T, Membro<&TR::nisTrab>(), I::Texto),
    L<TR>("nmTrab", T, Membro<&TR::nmTrab>(), I::Texto),
    L<TR>("sexo", T, Membro<&TR::sexo>(), I::Texto),
    L<TR>("racaCor", N, Membro<&TR::racaCor>(), I::Inteiro, "1"),
    L<TR>("estCiv", N, Membro<&TR::estCiv>(), I::Inteiro, "1"),
    L<TR>("grauInstr", T, Membro<&TR::grauInstr>(), I::Texto, "01"),
    SoIni<TR>("indPriEmpr", Cod<&TR::indPriEmpr, SimNaoToStr, StrToSimNao>(), I::Codigo, "S"),
    L<TR>("nmSoc", T, Membro<&TR::nmSoc>(), I::Texto),
};

using NA = TNascimento;
inline constexpr TDescricaoCampo<NA> kNascimentoLido[] = {
    L<NA>("dtNascto", D, Data<&NA::dtNascto>(), I::Data, "0"),
    L<NA>("codMunic", N, Membro<&NA::codMunic>(), I::Inteiro, "0"),
    L<NA>("uf", T, Membro<&NA::uf>(), I::Texto, "SP"),
    L<NA>("paisNascto", T, Membro<&NA::paisNascto>(), I::Texto),
    L<NA>("paisNac", T, Membro<&NA::paisNac>(), I::Texto),
    L<NA>("nmMae", T, Membro<&NA::nmMae>(), I::Texto),
    L<NA>("nmPai", T, Membro<&NA::nmPai>(), I::Texto),
};

inline constexpr TDescricaoCampo<TCTPS> kCTPSIni[] = {
    SoIni<TCTPS>("nrCtps", Membro<&TCTPS::nrCtps>(), I::Texto),
    SoIni<TCTPS>("serieCtps", Membro<&TCTPS::serieCtps>(), I::Texto),
    SoIni<TCTPS>("ufCtps", Membro<&TCTPS::ufCtps>(), I::Texto, "SP"),
};
inline constexpr TDescricaoCampo<TRIC> kRICIni[] = {
    SoIni<TRIC>("nrRic", Membro<&TRIC::nrRic>(), I::Texto),
    SoIni<TRIC>("orgaoEmissor", Membro<&TRIC::orgaoEmissor>(), I::Texto),
    SoIni<TRIC>("dtExped", Data<&TRIC::dtExped>(), I::Data, "0"),
};
inline constexpr TDescricaoCampo<TRG> kRGIni[] = {
    SoIni<TRG>("nrRg", Membro<&TRG::nrRg>(), I::Texto),
    SoIni<TRG>("orgaoEmissor", Membro<&TRG::orgaoEmissor>(), I::Texto),
    SoIni<TRG>("dtExped", Data<&TRG::dtExped>(), I::Data, "0"),
};
inline constexpr TDescricaoCampo<TRNE> kRNEIni[] = {
    SoIni<TRNE>("nrRne", Membro<&TRNE::nrRne>(), I::Texto),
    SoIni<TRNE>("orgaoEmissor", Membro<&TRNE::orgaoEmissor>(), I::Texto),
    SoIni<TRNE>("dtExped", Data<&TRNE::dtExped>(), I::Data, "0"),
};
inline constexpr TDescricaoCampo<TOC> kOCIni[] = {
    SoIni<TOC>("nrOc", Membro<&TOC::nrOc>(), I::Texto),
    SoIni<TOC>("orgaoEmissor", Membro<&TOC::orgaoEmissor>(), I::Texto),
    SoIni<TOC>("dtExped", Data<&TOC::dtExped>(), I::Data, "0"),
    SoIni<TOC>("dtValid", Data<&TOC::dtValid>(), I::Data, "0"),
};
inline constexpr TDescricaoCampo<TCNH> kCNHIni[] = {
    SoIni<TCNH>("nrRegCnh", Membro<&TCNH::nrRegCnh>(), I::Texto),
    SoIni<TCNH>("dtExped", Data<&TCNH::dtExped>(), I::Data, "0"),
    SoIni<TCNH>("ufCnh", Membro<&TCNH::ufCnh>(), I::Texto, "SP"),
    SoIni<TCNH>("dtValid", Data<&TCNH::dtValid>(), I::Data, "0"),
    SoIni<TCNH>("dtPriHab", Data<&TCNH::dtPriHab>(), I::Data, "0"),
    SoIni<TCNH>("categoriaCnh", Lido<&TCNH::categoriaCnh, StrToCategoriaCnh>(), I::Codigo, "A"),
};

using BR = TBrasil;
inline constexpr TDescricaoCampo<BR> kBrasilLido[] = {
    L<BR>("tpLograd", T, Membro<&BR::tpLograd>(), I::Texto),
    L<BR>("dscLograd", T, Membro<&BR::dscLograd>(), I::Texto),
    L<BR>("nrLograd", T, Membro<&BR::nrLograd>(), I::Texto),
    L<BR>("complemento", T, Membro<&BR::complemento>(), I::Texto),
    L<BR>("bairro", T, Membro<&BR::bairro>(), I::Texto),
    L<BR>("cep", T, Membro<&BR::cep>(), I::Texto),
    L<BR>("codMunic", N, Membro<&BR::codMunic>(), I::Inteiro, "0"),
    L<BR>("uf", T, Membro<&BR::uf>(), I::Texto, "SP"),
};

using EX = TExterior;
inline constexpr TDescricaoCampo<EX> kExteriorLido[] = {
    L<EX>("paisResid", T, Membro<&EX::paisResid>(), I::Texto),
    L<EX>("dscLograd", T, Membro<&EX::dscLograd>(), I::Texto),
    L<EX>("nrLograd", T, Membro<&EX::nrLograd>(), I::Texto),
    L<EX>("complemento", T, Membro<&EX::complemento>(), I::Texto),
    L<EX>("bairro", T, Membro<&EX::bairro>(), I::Texto),
    L<EX>("nmCid", T, Membro<&EX::nmCid>(), I::Texto),
    L<EX>("codPostal", T, Membro<&EX::codPostal>(), I::Texto),
};

using TE = TTrabEstrangeiro;
inline constexpr TDescricaoCampo<TE> kTrabEstrangeiroIni[] = {
    SoIni<TE>("dtChegada", Data<&TE::dtChegada>(), I::Data, "0"),
    SoIni<TE>("classTrabEstrang", Lido<&TE::classTrabEstrang, StrToClassTrabEstrang>(), I::Codigo, "1"),
    SoIni<TE>("casadoBr", Membro<&TE::casadoBr>(), I::Texto, "S"),
    SoIni<TE>("filhosBr", Membro<&TE::filhosBr>(), I::Texto, "S"),
};

using TI = TtrabImig;
inline constexpr TDescricaoCampo<TI> kTrabImigLido[] = {
    L<TI>("tmpResid", T, Cod<&TI::tmpResid, TmpResidToStr, StrToTmpResid>(), I::Codigo, "0"),
    L<TI>("condIng", T, Cod<&TI::condIng, CondIngToStr, StrToCondIng>(), I::Codigo, "0"),
};

using DF = TInfoDeficiencia;
inline constexpr TDescricaoCampo<DF> kInfoDeficienciaLido[] = {
    L<DF>("defFisica", T, Cod<&DF::defFisica, SimNaoToStr, StrToSimNao>(), I::Codigo, "N"),
    L<DF>("defVisual", T, Cod<&DF::defVisual, SimNaoToStr, StrToSimNao>(), I::Codigo, "N"),
    L<DF>("defAuditiva", T, Cod<&DF::defAuditiva, SimNaoToStr, StrToSimNao>(), I::Codigo, "N"),
    L<DF>("defMental", T, Cod<&DF::defMental, SimNaoToStr, StrToSimNao>(), I::Codigo, "N"),
    L<DF>("defIntelectual", T, Cod<&DF::defIntelectual, SimNaoToStr, StrToSimNao>(), I::Codigo, "N"),
    L<DF>("reabReadap", T, Cod<&DF::reabReadap, SimNaoToStr, StrToSimNao>(), I::Codigo, "N"),
    L<DF>("infoCota", T, Cod<&DF::infoCota, SimNaoFacultativoToStr, StrToSimNaoFacultativo>(), I::Codigo),
    L<DF>("observacao", T, Membro<&DF::observacao>(), I::Texto),
};

using DP = TDependenteCollectionItem;
inline constexpr TDescricaoCampo<DP> kDependenteLido[] = {
    L<DP>("tpDep", T, Cod<&DP::tpDep, TpDepToStr, StrToTpDep>(), I::Codigo),
    L<DP>("nmDep", T, Membro<&DP::nmDep>(), I::Texto),
    L<DP>("dtNascto", D, Data<&DP::dtNascto>(), I::Data, "0"),
    L<DP>("cpfDep", T, Membro<&DP::cpfDep>(), I::Texto),
    SoIni<DP>("sexoDep", Membro<&DP::sexoDep>(), I::Texto),
    L<DP>("depIRRF", T, Cod<&DP::depIRRF, SimNaoToStr, StrToSimNao>(), I::Codigo, "S"),
    L<DP>("depSF", T, Cod<&DP::depSF, SimNaoToStr, StrToSimNao>(), I::Codigo, "S"),
    L<DP>("incTrab", T, Cod<&DP::incTrab, SimNaoToStr, StrToSimNao>(), I::Codigo, "S"),
    SoIni<DP>("descrDep", Membro<&DP::descrDep>(), I::Texto),
};

inline constexpr TDescricaoCampo<TAposentadoria> kAposentadoriaIni[] = {
    SoIni<TAposentadoria>("trabAposent", Cod<&TAposentadoria::trabAposent, SimNaoToStr, StrToSimNao>(), I::Codigo,
                          "S"),
};

using CO = TContatoTrabalhador;
inline constexpr TDescricaoCampo<CO> kContatoLido[] = {
    L<CO>("fonePrinc", T, Membro<&CO::fonePrinc>(), I::Texto),
    L<CO>("foneAlternat", T, Membro<&CO::foneAlternat>(), I::Texto),
    L<CO>("emailPrinc", T, Membro<&CO::emailPrinc>(), I::Texto),
    L<CO>("emailAlternat", T, Membro<&CO::emailAlternat>(), I::Texto),
};

using VI = TVinculo;
inline constexpr TDescricaoCampo<VI> kVinculoLido[] = {
    L<VI>("matricula", T, Membro<&VI::matricula>(), I::Texto),
    L<VI>("tpRegTrab", T, Cod<&VI::tpRegTrab, TpRegTrabToStr, StrToTpRegTrab>(), I::Codigo, "1"),
    L<VI>("tpRegPrev", T, Cod<&VI::tpRegPrev, TpRegPrevToStr, StrToTpRegPrev>(), I::Codigo, "1"),
    L<VI>("nrRecInfPrelim", T, Membro<&VI::nrRecInfPrelim>(), I::Texto),
    L<VI>("cadIni", T, Cod<&VI::cadIni, SimNaoToStr, StrToSimNao>(), I::Codigo, "S"),
};

// dtBase is read apart: a 0 or an empty element keeps what it had.
using CL = TInfoCeletista;
inline constexpr TDescricaoCampo<CL> kInfoCeletistaLido[] = {
    L<CL>("dtAdm", D, Data<&CL::dtAdm>(), I::Data, "0"),
    L<CL>("tpAdmissao", T, Cod<&CL::tpAdmissao, TpAdmissaoToStr, StrToTpAdmissao>(), I::Codigo, "1"),
    L<CL>("indAdmissao", T, Cod<&CL::indAdmissao, IndAdmissaoToStr, StrToIndAdmissao>(), I::Codigo, "1"),
    L<CL>("nrProcTrab", T, Membro<&CL::nrProcTrab>(), I::Texto),
    L<CL>("tpRegJor", T, Cod<&CL::tpRegJor, TpRegJorToStr, StrToTpRegJor>(), I::Codigo, "1"),
    L<CL>("natAtividade", T, Cod<&CL::natAtividade, NatAtividadeToStr, StrToNatAtividade>(), I::Codigo, "1"),
    L<CL>("cnpjSindCategProf", T, Membro<&CL::cnpjSindCategProf>(), I::Texto),
    L<CL>("matAnotJud", T, Membro<&CL::matAnotJud>(), I::Texto),
};

inline constexpr TDescricaoCampo<TFGTS> kFGTSLido[] = {
    L<TFGTS>("opcFGTS", T, Lido<&TFGTS::opcFGTS, StrToOpcFGTS>(), I::Codigo, "1"),
    L<TFGTS>("dtOpcFGTS", D, Data<&TFGTS::dtOpcFGTS>(), I::Data, "0"),
};

using TT = TTrabTemporario;
inline constexpr TDescricaoCampo<TT> kTrabTemporarioLido[] = {
    L<TT>("hipLeg", N, Membro<&TT::hipLeg>(), I::Inteiro, "1"),
    L<TT>("justContr", T, Membro<&TT::justContr>(), I::Texto),
};

// ideTomadorServ, ideEstabVinc: a registration with the type "1" by default.
inline constexpr TDescricaoCampo<TInscricao> kInscricaoLida[] = {
    L<TInscricao>("tpInsc", T, Cod<&TInscricao::tpInsc, TpInscToStr, StrToTpInsc>(), I::Codigo, "1"),
    L<TInscricao>("nrInsc", T, Membro<&TInscricao::nrInsc>(), I::Texto),
};

inline constexpr TDescricaoCampo<TIdeTrabSubstituidoCollectionItem> kIdeTrabSubstituidoLido[] = {
    L<TIdeTrabSubstituidoCollectionItem>("cpfTrabSubst", T, Membro<&TIdeTrabSubstituidoCollectionItem::cpfTrabSubst>(),
                                         I::Texto),
};

using AP = TAprend;
inline constexpr TDescricaoCampo<AP> kAprendLido[] = {
    L<AP>("indAprend", T, Cod<&AP::indAprend, IndAprendToStr, StrToIndAprend>(), I::Codigo, "1"),
    L<AP>("cnpjEntQual", T, Membro<&AP::cnpjEntQual>(), I::Texto),
    L<AP>("tpInsc", T, CodDaBase<AP, &TInscricao::tpInsc, TpInscToStr, StrToTpInsc>(), I::Codigo, "1"),
    L<AP>("nrInsc", T, DaBase<AP, &TInscricao::nrInsc>(), I::Texto),
    L<AP>("cnpjPrat", T, Membro<&AP::cnpjPrat>(), I::Texto),
};

using ES = TInfoEstatutario;
inline constexpr TDescricaoCampo<ES> kInfoEstatutarioLido[] = {
    L<ES>("indProvim", T, Lido<&ES::indProvim, StrToIndProvim>(), I::Codigo, "1"),
    L<ES>("tpProv", T, Cod<&ES::tpProv, TpProvToStr, StrToTpProv>(), I::Codigo, "1"),
    L<ES>("dtNomeacao", D, Data<&ES::dtNomeacao>(), I::Data, "0"),
    L<ES>("dtPosse", D, Data<&ES::dtPosse>(), I::Data, "0"),
    L<ES>("dtExercicio", D, Data<&ES::dtExercicio>(), I::Data, "0"),
    L<ES>("tpPlanRP", T, Cod<&ES::tpPlanRP, TpPlanRPToStr, StrToTpPlanRP>(), I::Codigo, "-1"),
    L<ES>("nrProcJud", T, Aninhado<&ES::infoDecJud, &TInfoDecJud::nrProcJud>(), I::Texto),
    L<ES>("indTetoRGPS", T, Cod<&ES::indTetoRGPS, SimNaoFacultativoToStr, StrToSimNaoFacultativo>(), I::Codigo),
    L<ES>("indAbonoPerm", T, Cod<&ES::indAbonoPerm, SimNaoFacultativoToStr, StrToSimNaoFacultativo>(), I::Codigo),
    L<ES>("dtIniAbono", D, Data<&ES::dtIniAbono>(), I::Data, "0"),
};

using IC = TInfoContrato;
inline constexpr TDescricaoCampo<IC> kInfoContratoLido[] = {
    L<IC>("codCargo", T, Membro<&IC::codCargo>(), I::Texto),
    L<IC>("codFuncao", T, Membro<&IC::codFuncao>(), I::Texto),
    L<IC>("codCateg", N, Membro<&IC::codCateg>(), I::Inteiro, "0"),
    L<IC>("codCarreira", T, Membro<&IC::codCarreira>(), I::Texto),
    L<IC>("dtIngrCarr", D, Data<&IC::dtIngrCarr>(), I::Data, "0"),
    L<IC>("nmCargo", T, Membro<&IC::nmCargo>(), I::Texto),
    L<IC>("CBOCargo", T, Membro<&IC::CBOCargo>(), I::Texto),
    L<IC>("dtIngrCargo", D, Data<&IC::dtIngrCargo>(), I::Data, "0"),
    L<IC>("nmFuncao", T, Membro<&IC::nmFuncao>(), I::Texto),
    L<IC>("CBOFuncao", T, Membro<&IC::CBOFuncao>(), I::Texto),
    L<IC>("acumCargo", T, Cod<&IC::acumCargo, SimNaoFacultativoToStr, StrToSimNaoFacultativo>(), I::Codigo),
};

using RE = TRemuneracao;
inline constexpr TDescricaoCampo<RE> kRemuneracaoLida[] = {
    L<RE>("vrSalFx", F::fcDecimal2, Membro<&RE::vrSalFx>(), I::Numero, "0"),
    L<RE>("undSalFixo", T, Cod<&RE::undSalFixo, UndSalFixoToStr, StrToUndSalFixo>(), I::Codigo),
    L<RE>("dscSalVar", T, Membro<&RE::dscSalVar>(), I::Texto),
};

using DU = TDuracao;
inline constexpr TDescricaoCampo<DU> kDuracaoLida[] = {
    L<DU>("tpContr", T, Cod<&DU::tpContr, TpContrToStr, StrToTpContr>(), I::Codigo, "4"),
    L<DU>("dtTerm", D, Data<&DU::dtTerm>(), I::Data, "0"),
    L<DU>("clauAssec", T, Cod<&DU::clauAssec, SimNaoToStr, StrToSimNao>(), I::Codigo, "S"),
    L<DU>("objDet", T, Membro<&DU::objDet>(), I::Texto),
};

using LG = TLocalTrabGeral;
inline constexpr TDescricaoCampo<LG> kLocalTrabGeralLido[] = {
    L<LG>("tpInsc", T, Cod<&LG::tpInsc, TpInscToStr, StrToTpInsc>(), I::Codigo, "1"),
    L<LG>("nrInsc", T, Membro<&LG::nrInsc>(), I::Texto),
    L<LG>("descComp", T, Membro<&LG::descComp>(), I::Texto),
};

// localTrabDom and localTempDom; the INI spells the municipality
// "CodMunic", which its case-blind names match.
using LD = TLocalTrabDom;
inline constexpr TDescricaoCampo<LD> kLocalDomLido[] = {
    L<LD>("tpLograd", T, Membro<&LD::tpLograd>(), I::Texto),
    L<LD>("dscLograd", T, Membro<&LD::dscLograd>(), I::Texto),
    L<LD>("nrLograd", T, Membro<&LD::nrLograd>(), I::Texto),
    L<LD>("complemento", T, Membro<&LD::complemento>(), I::Texto),
    L<LD>("bairro", T, Membro<&LD::bairro>(), I::Texto),
    L<LD>("cep", T, Membro<&LD::cep>(), I::Texto),
    L<LD>("codMunic", N, Membro<&LD::codMunic>(), I::Inteiro, "0"),
    L<LD>("uf", T, Membro<&LD::uf>(), I::Texto, "SP"),
};

// The weekly hours are a whole number to the INI; the XML holds them with
// two places, so the reader takes them as the decimal they were written.
using HC = THorContratual;
inline constexpr TDescricaoCampo<HC> kHorContratualLido[] = {
    L<HC>("qtdHrsSem", F::fcDecimal2, Membro<&HC::qtdHrsSem>(), I::Inteiro, "0"),
    L<HC>("tpJornada", T, Cod<&HC::tpJornada, TpJornadaToStr, StrToTpJornada>(), I::Codigo, "1"),
    L<HC>("dscTpJorn", T, Membro<&HC::dscTpJorn>(), I::Texto),
    L<HC>("dscJorn", T, Membro<&HC::dscJorn>(), I::Texto),
    L<HC>("tmpParc", T, Cod<&HC::tmpParc, TmpParcToStr, StrToTmpParc>(), I::Codigo, "0"),
    L<HC>("horNoturno", T, Cod<&HC::horNoturno, SimNaoToStr, StrToSimNao>(), I::Codigo, "S"),
};

inline constexpr TDescricaoCampo<THorarioCollectionItem> kHorarioIni[] = {
    SoIni<THorarioCollectionItem>("codHorContrat", Membro<&THorarioCollectionItem::codHorContrat>(), I::Texto),
};

inline constexpr TDescricaoCampo<TAlvaraJudicial> kAlvaraJudicialLido[] = {
    L<TAlvaraJudicial>("nrProcJud", T, Membro<&TAlvaraJudicial::nrProcJud>(), I::Texto),
};

inline constexpr TDescricaoCampo<TObservacoesCollectionItem> kObservacaoLida[] = {
    L<TObservacoesCollectionItem>("observacao", T, Membro<&TObservacoesCollectionItem::observacao>(), I::Texto),
};

// tpInsc and nrInsc come before: the older names may give them.
using SV = TSucessaoVinc;
inline constexpr TDescricaoCampo<SV> kSucessaoVincInscricao[] = {
    L<SV>("tpInsc", T, Cod<&SV::tpInsc, TpInscToStr, StrToTpInsc>(), I::Codigo, "1"),
    L<SV>("nrInsc", T, Membro<&SV::nrInsc>(), I::Texto),
};
inline constexpr TDescricaoCampo<SV> kSucessaoVincAnterior[] = {
    L<SV>("tpInscAnt", T, Cod<&SV::tpInsc, TpInscToStr, StrToTpInsc>(), I::Codigo, "1"),
    L<SV>("cnpjEmpregAnt", T, Membro<&SV::nrInsc>(), I::Texto),
};
inline constexpr TDescricaoCampo<SV> kSucessaoVincResto[] = {
    L<SV>("matricAnt", T, Membro<&SV::matricAnt>(), I::Texto),
    L<SV>("dtTransf", D, Data<&SV::dtTransf>(), I::Data, "0"),
    L<SV>("observacao", T, Membro<&SV::observacao>(), I::Texto),
};

using TD = TtransfDom;
inline constexpr TDescricaoCampo<TD> kTransfDomLido[] = {
    L<TD>("cpfSubstituido", T, Membro<&TD::cpfSubstituido>(), I::Texto),
    L<TD>("matricAnt", T, Membro<&TD::matricAnt>(), I::Texto),
    L<TD>("dtTransf", D, Data<&TD::dtTransf>(), I::Data, "0"),
};

using MC = TMudancaCPF;
inline constexpr TDescricaoCampo<MC> kMudancaCPFLida[] = {
    L<MC>("cpfAnt", T, Membro<&MC::cpfAnt>(), I::Texto),
    L<MC>("matricAnt", T, Membro<&MC::matricAnt>(), I::Texto),
    L<MC>("dtAltCPF", D, Data<&MC::dtAltCPF>(), I::Data, "0"),
    L<MC>("observacao", T, Membro<&MC::observacao>(), I::Texto),
};

using AF = TAfastamento;
inline constexpr TDescricaoCampo<AF> kAfastamentoLido[] = {
    L<AF>("dtIniAfast", D, Data<&AF::dtIniAfast>(), I::Data, "0"),
    L<AF>("codMotAfast", T, Cod<&AF::codMotAfast, CodMotAfastToStr, StrToCodMotAfast>(), I::Codigo, "00"),
};

inline constexpr TDescricaoCampo<TDesligamento> kDesligamentoLido[] = {
    L<TDesligamento>("dtDeslig", D, Data<&TDesligamento::dtDeslig>(), I::Data, "0"),
};

inline constexpr TDescricaoCampo<Tcessao> kCessaoLida[] = {
    L<Tcessao>("dtIniCessao", D, Data<&Tcessao::dtIniCessao>(), I::Data, "0"),
};

using Ini = vero::rtl::TCustomIniFile;

// The section's rows when its guard key holds something.
template <typename G>
void LerSeIni(const Ini &AIni, std::string_view ASecao, std::string_view AGuarda, G &AGrupo, Tabela<G> ACampos) {
  if (SecaoIniPresente(AIni, ASecao, AGuarda)) LerCamposIni(AIni, ASecao, AGrupo, ACampos);
}

// The group at a level, and its rows when it is there.
template <typename G>
bool LerGrupoXml(TLeitor &ALeitor, int ANivel, std::string_view ATag, G &AGrupo, Tabela<G> ACampos) {
  if (ALeitor.LerGrupo(ANivel, ATag).empty()) return false;
  LerCampos(ALeitor, AGrupo, ACampos);
  return true;
}


}  // namespace

void TEvtAdmissao::GerarDados(TGruposeSocial &AGrupos) {
  AGrupos.GerarTrabalhador(trabalhador, "trabalhador", 2);
  AGrupos.GerarVinculo(vinculo, 2);
}

void TEvtAdmissao::LerDadosIni(const Ini &AIni) {
  LerTrabalhadorIni(AIni);
  LerVinculoIni(AIni);
}

void TEvtAdmissao::LerTrabalhadorIni(const Ini &AIni) {
  TTrabalhador &t = trabalhador;
  LerCamposIni(AIni, "trabalhador", t, kTrabalhadorLido);
  // A text that is no boolean keeps the flag.
  const std::string estrangeiro = vero::rtl::Trim(AIni.ReadString("trabalhador", "ExtrangeiroSN", ""));
  if (!estrangeiro.empty()) t.ExtrangeiroSN = vero::rtl::StrToBoolDef(estrangeiro, t.ExtrangeiroSN);

  LerCamposIni(AIni, "nascimento", t.nascimento, kNascimentoLido);
  TDocumentos &doc = t.documentos;
  LerSeIni(AIni, "CTPS", "nrCtps", doc.CTPS, kCTPSIni);
  LerSeIni(AIni, "RIC", "nrRic", doc.RIC, kRICIni);
  LerSeIni(AIni, "RG", "nrRg", doc.RG, kRGIni);
  LerSeIni(AIni, "RNE", "nrRne", doc.RNE, kRNEIni);
  LerSeIni(AIni, "OC", "nrOc", doc.OC, kOCIni);
  LerSeIni(AIni, "CNH", "nrRegCnh", doc.CNH, kCNHIni);
  LerSeIni(AIni, "enderecoBrasil", "tpLograd", t.endereco.brasil, kBrasilLido);
  LerSeIni(AIni, "enderecoExterior", "paisResid", t.endereco.exterior, kExteriorLido);
  LerSeIni(AIni, "trabEstrangeiro", "dtChegada", t.trabEstrangeiro, kTrabEstrangeiroIni);
  if (AIni.ReadString("trabImig", "condIng", "0") != "0") LerCamposIni(AIni, "trabImig", t.trabImig, kTrabImigLido);
  LerSeIni(AIni, "infoDeficiencia", "defFisica", t.infoDeficiencia, kInfoDeficienciaLido);
  LerSecoesNumeradasIni(AIni, "dependente", 2, "nmDep", [&](const std::string &secao, const std::string &) {
    LerCamposIni(AIni, secao, t.dependente.New(), kDependenteLido);
  });
  LerSeIni(AIni, "aposentadoria", "trabAposent", t.aposentadoria, kAposentadoriaIni);
  LerSeIni(AIni, "contato", "fonePrinc", t.contato, kContatoLido);
}

void TEvtAdmissao::LerVinculoIni(const Ini &AIni) {
  TVinculo &v = vinculo;
  LerCamposIni(AIni, "vinculo", v, kVinculoLido);

  TInfoCeletista &cel = v.infoRegimeTrab.infoCeletista;
  if (SecaoIniPresente(AIni, "infoCeletista", "dtAdm")) {
    LerCamposIni(AIni, "infoCeletista", cel, kInfoCeletistaLido);
    const int dtBase = AIni.ReadInteger("infoCeletista", "dtBase", 0);
    if (dtBase != 0) cel.dtBase = dtBase;
    LerCamposIni(AIni, "FGTS", cel.FGTS, kFGTSLido);
  }
  TTrabTemporario &temp = cel.trabTemporario;
  if (SecaoIniPresente(AIni, "trabTemporario", "hipLeg")) {
    LerCamposIni(AIni, "trabTemporario", temp, kTrabTemporarioLido);
    TInscricao &tomador = temp.ideTomadorServ;
    LerCamposIni(AIni, "ideTomadorServ", tomador, kInscricaoLida);
  }
  TInscricao &estab = temp.ideEstabVinc;
  LerSeIni(AIni, "ideEstabVinc", "tpInsc", estab, kInscricaoLida);
  LerSecoesCrescentesIni(AIni, "ideTrabSubstituido", 1, "cpfTrabSubst",
                        [&](const std::string &, const std::string &cpf) {
                          temp.ideTrabSubstituido.New().cpfTrabSubst = cpf;
                        });
  // A qualifying entity needs its CNPJ, the others the registration.
  const bool entQual = AIni.ReadString("aprend", "indAprend", "") == "1";
  LerSeIni(AIni, "aprend", entQual ? "cnpjEntQual" : "tpInsc", cel.aprend, kAprendLido);
  LerSeIni(AIni, "infoEstatutario", "tpProv", v.infoRegimeTrab.infoEstatutario, kInfoEstatutarioLido);

  TInfoContrato &ct = v.infoContrato;
  LerCamposIni(AIni, "infoContrato", ct, kInfoContratoLido);
  LerCamposIni(AIni, "remuneracao", ct.remuneracao, kRemuneracaoLida);
  if (AIni.ReadString("duracao", "tpContr", "4") != "4") LerCamposIni(AIni, "duracao", ct.duracao, kDuracaoLida);
  TLocalTrabalho &local = ct.localTrabalho;
  LerSeIni(AIni, "localTrabGeral", "tpInsc", local.localTrabGeral, kLocalTrabGeralLido);
  LerSeIni(AIni, "localTrabDom", "tpLograd", local.localTrabDom, kLocalDomLido);
  TLocalTrabDom &tempDom = local.localTempDom;
  LerSeIni(AIni, "localTempDom", "tpLograd", tempDom, kLocalDomLido);
  LerSeIni(AIni, "horContratual", "tpJornada", ct.horContratual, kHorContratualLido);
  LerSecoesNumeradasIni(AIni, "horario", 2, "dia", [&](const std::string &secao, const std::string &dia) {
    THorarioCollectionItem &h = ct.horContratual.horario.New();
    bool ok = false;
    h.dia = StrToDia(ok, dia);
    LerCamposIni(AIni, secao, h, kHorarioIni);
  });
  LerSecoesCrescentesIni(AIni, "filiacaoSindical", 1, "cnpjSindTrab",
                        [&](const std::string &, const std::string &cnpj) { ct.filiacaoSindical.Add().cnpjSindTrab = cnpj; });
  LerSeIni(AIni, "alvaraJudicial", "nrProcJud", ct.alvaraJudicial, kAlvaraJudicialLido);
  LerSecoesNumeradasIni(AIni, "observacoes", 2, "observacao", [&](const std::string &, const std::string &obs) {
    ct.observacoes.New().observacao = obs;
  });
  // A code that is no whole number fails with the conversion's own text.
  LerSecoesNumeradasIni(AIni, "treiCap", 2, "codTreiCap", [&](const std::string &, const std::string &cod) {
    const int codigo = vero::rtl::StrToInt(cod);
    ct.treiCap().New().codTreiCap = codigo;
  });

  // The older names first; the newer, when given, decide.
  TSucessaoVinc &suc = v.sucessaoVinc;
  if (SecaoIniPresente(AIni, "sucessaoVinc", "cnpjEmpregAnt")) {
    LerCamposIni(AIni, "sucessaoVinc", suc, kSucessaoVincAnterior);
    LerCamposIni(AIni, "sucessaoVinc", suc, kSucessaoVincResto);
  }
  if (SecaoIniPresente(AIni, "sucessaoVinc", "tpInsc")) {
    LerCamposIni(AIni, "sucessaoVinc", suc, kSucessaoVincInscricao);
    LerCamposIni(AIni, "sucessaoVinc", suc, kSucessaoVincResto);
  }
  LerSeIni(AIni, "transfDom", "cpfSubstituido", v.transfDom, kTransfDomLido);
  LerSeIni(AIni, "mudancaCPF", "cpfAnt", v.mudancaCPF, kMudancaCPFLida);
  LerSeIni(AIni, "afastamento", "dtIniAfast", v.afastamento, kAfastamentoLido);
  LerSeIni(AIni, "desligamento", "dtDeslig", v.desligamento, kDesligamentoLido);
  LerSeIni(AIni, "cessao", "dtIniCessao", v.cessao, kCessaoLida);
}

bool TEvtAdmissao::LerXML() {
  TLeitor l;
  l.SetArquivo(XML());
  if (l.LerGrupo(1, "evtAdmissao").empty()) return true;
  Id = l.LerAtributo("Id=").AsString();

  // tpAmb has no member; nrRecibo is not read back.
  if (!l.LerGrupo(2, "ideEvento").empty()) {
    LerCampos(l, ideEvento, Trecho(kIdeEvento2, "indRetif", "indRetif"));
    LerCampos(l, static_cast<TIdeEvento &>(ideEvento), kIdeEvento);
  }
  TInscricao &empregador = ideEmpregador;
  LerGrupoXml(l, 2, "ideEmpregador", empregador, kInscricaoLida);

  TTrabalhador &t = trabalhador;
  if (LerGrupoXml(l, 2, "trabalhador", t, kTrabalhadorLido)) {
    LerGrupoXml(l, 3, "nascimento", t.nascimento, kNascimentoLido);
    if (!l.LerGrupo(3, "endereco").empty()) {
      LerGrupoXml(l, 4, "brasil", t.endereco.brasil, kBrasilLido);
      LerGrupoXml(l, 4, "exterior", t.endereco.exterior, kExteriorLido);
    }
    LerGrupoXml(l, 3, "trabImig", t.trabImig, kTrabImigLido);
    LerGrupoXml(l, 3, "infoDeficiencia", t.infoDeficiencia, kInfoDeficienciaLido);
    for (int i = 1; !l.LerGrupo(3, "dependente", "", i).empty(); ++i) LerCampos(l, t.dependente.New(), kDependenteLido);
  }
  LerGrupoXml(l, 2, "contato", t.contato, kContatoLido);

  TVinculo &v = vinculo;
  if (!LerGrupoXml(l, 2, "vinculo", v, kVinculoLido)) return true;
  if (!l.LerGrupo(3, "infoRegimeTrab").empty()) {
    TInfoCeletista &cel = v.infoRegimeTrab.infoCeletista;
    if (LerGrupoXml(l, 4, "infoCeletista", cel, kInfoCeletistaLido)) {
      if (!l.LerCampo(F::fcTexto, "dtBase").AsString().empty()) cel.dtBase = l.LerCampo(F::fcInteiro, "dtBase").AsInteger();
      LerGrupoXml(l, 5, "FGTS", cel.FGTS, kFGTSLido);
      TTrabTemporario &temp = cel.trabTemporario;
      if (LerGrupoXml(l, 5, "trabTemporario", temp, kTrabTemporarioLido)) {
        TInscricao &estab = temp.ideEstabVinc;
        LerGrupoXml(l, 6, "ideEstabVinc", estab, kInscricaoLida);
        for (int i = 1; !l.LerGrupo(6, "ideTrabSubstituido", "", i).empty(); ++i)
          LerCampos(l, temp.ideTrabSubstituido.New(), kIdeTrabSubstituidoLido);
      }
      LerGrupoXml(l, 5, "aprend", cel.aprend, kAprendLido);
    }
    LerGrupoXml(l, 4, "infoEstatutario", v.infoRegimeTrab.infoEstatutario, kInfoEstatutarioLido);
  }
  TInfoContrato &ct = v.infoContrato;
  if (LerGrupoXml(l, 3, "infoContrato", ct, kInfoContratoLido)) {
    LerGrupoXml(l, 4, "remuneracao", ct.remuneracao, kRemuneracaoLida);
    LerGrupoXml(l, 4, "duracao", ct.duracao, kDuracaoLida);
    if (!l.LerGrupo(4, "localTrabalho").empty()) {
      LerGrupoXml(l, 5, "localTrabGeral", ct.localTrabalho.localTrabGeral, kLocalTrabGeralLido);
      TLocalTrabDom &tempDom = ct.localTrabalho.localTempDom;
      LerGrupoXml(l, 5, "localTempDom", tempDom, kLocalDomLido);
    }
    LerGrupoXml(l, 4, "horContratual", ct.horContratual, kHorContratualLido);
    LerGrupoXml(l, 4, "alvaraJudicial", ct.alvaraJudicial, kAlvaraJudicialLido);
    for (int i = 1; !l.LerGrupo(4, "observacoes", "", i).empty(); ++i)
      LerCampos(l, ct.observacoes.New(), kObservacaoLida);
    for (int i = 1; !l.LerGrupo(4, "treiCap", "", i).empty(); ++i) {
      const int codigo = vero::rtl::StrToInt(l.LerCampo(F::fcTexto, "codTreiCap").AsString());
      ct.treiCap().New().codTreiCap = codigo;
    }
  }
  TSucessaoVinc &suc = v.sucessaoVinc;
  if (LerGrupoXml(l, 3, "sucessaoVinc", suc, kSucessaoVincInscricao)) {
    if (!l.LerCampo(F::fcTexto, "cnpjEmpregAnt").AsString().empty()) LerCampos(l, suc, kSucessaoVincAnterior);
    LerCampos(l, suc, kSucessaoVincResto);
  }
  LerGrupoXml(l, 3, "transfDom", v.transfDom, kTransfDomLido);
  LerGrupoXml(l, 3, "mudancaCPF", v.mudancaCPF, kMudancaCPFLida);
  LerGrupoXml(l, 3, "afastamento", v.afastamento, kAfastamentoLido);
  LerGrupoXml(l, 3, "desligamento", v.desligamento, kDesligamentoLido);
  LerGrupoXml(l, 3, "cessao", v.cessao, kCessaoLida);
  return true;
}

}  // namespace vero::documents::esocial::s2200
