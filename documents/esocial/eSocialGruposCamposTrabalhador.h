#pragma once
// The worker's registration groups and the employment contract groups as
// field tables, shared by the admission, change and benefit events.

#include <string>
#include <string_view>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/esocial/eSocialGruposCampos.h"

namespace vero::documents::esocial::grupos {

// A field the INI and the XML reader take and the writer never writes
// (older layouts had it).
template <typename G>
constexpr TDescricaoCampo<G> NaoEscrito(std::string_view tag, TFormatoCampo formato, TMembroCampo<G> membro,
                                        TTipoIni tipo, std::string_view padrao = {}) {
  return ComIni(Linha<G>(tag, formato, 0, 0, -1, membro), tipo, padrao);
}

// A code whose conversion has no way back to text: read only.
template <auto Campo, auto DeTexto>
constexpr TMembroCampo<descricao::GrupoDe<Campo>> CodLido() {
  using G = descricao::GrupoDe<Campo>;
  return {nullptr, [](G& g, const TVariant& v) {
            bool ok = false;
            g.*Campo = DeTexto(ok, v.AsString());
          }};
}

// An optional section is read only when its first key holds something.
template <typename G>
void LerSecaoOpcionalIni(const vero::rtl::TCustomIniFile& ini, std::string_view secao, G& grupo, Tabela<G> campos) {
  const std::string_view chaves = campos.front().Ini.Chaves;
  if (SecaoIniPresente(ini, secao, chaves.substr(0, chaves.find('|')))) LerCamposIni(ini, secao, grupo, campos);
}

// ======== worker ========

// cpfTrab only under "trabalhador"; estCiv only from 1 to 5; paisNac only
// under "dadosTrabalhador": the writer picks the rows, each event the keys
// of its section. indPriEmpr is a key of the admission alone.
inline constexpr TDescricaoCampo<TTrabalhador> kTrabalhador[] = {
    ComIni(Linha<TTrabalhador>("cpfTrab", F::fcTexto, 11, 11, M, Membro<&TTrabalhador::cpfTrab>()), TTipoIni::Texto),
    NaoEscrito<TTrabalhador>("nisTrab", F::fcTexto, Membro<&TTrabalhador::nisTrab>(), TTipoIni::Texto),
    ComIni(Linha<TTrabalhador>("nmTrab", F::fcTexto, 1, 70, M, Membro<&TTrabalhador::nmTrab>()), TTipoIni::Texto),
    ComIni(Linha<TTrabalhador>("sexo", F::fcTexto, 1, 1, M, Membro<&TTrabalhador::sexo>()), TTipoIni::Texto),
    ComIni(Linha<TTrabalhador>("racaCor", F::fcInteiro, 1, 1, M, Membro<&TTrabalhador::racaCor>()), TTipoIni::Inteiro,
           "1"),
    ComIni(Linha<TTrabalhador>("estCiv", F::fcInteiro, 1, 1, O, Membro<&TTrabalhador::estCiv>()), TTipoIni::Inteiro,
           "1"),
    ComIni(Linha<TTrabalhador>("grauInstr", F::fcTexto, 2, 2, M, Membro<&TTrabalhador::grauInstr>()), TTipoIni::Texto,
           "01"),
    ComIni(Linha<TTrabalhador>("nmSoc", F::fcTexto, 1, 70, O, Membro<&TTrabalhador::nmSoc>()), TTipoIni::Texto),
    ComIni(Linha<TTrabalhador>("paisNac", F::fcTexto, 1, 3, M, Membro<&TTrabalhador::paisNac>()), TTipoIni::Texto),
    ComIni(Linha<TTrabalhador>("indPriEmpr", F::fcTexto, 0, 0, -1,
                               Cod<&TTrabalhador::indPriEmpr, SimNaoToStr, StrToSimNao>()),
           TTipoIni::Codigo, "S"),
};

inline constexpr TDescricaoCampo<TNascimento> kNascimento[] = {
    ComIni(Linha<TNascimento>("dtNascto", F::fcData, 10, 10, M, Data<&TNascimento::dtNascto>()), TTipoIni::Data, "0"),
    NaoEscrito<TNascimento>("codMunic", F::fcInteiro, Membro<&TNascimento::codMunic>(), TTipoIni::Inteiro, "0"),
    NaoEscrito<TNascimento>("uf", F::fcTexto, Membro<&TNascimento::uf>(), TTipoIni::Texto, "SP"),
    ComIni(Linha<TNascimento>("paisNascto", F::fcTexto, 1, 3, M, Membro<&TNascimento::paisNascto>()), TTipoIni::Texto),
    ComIni(Linha<TNascimento>("paisNac", F::fcTexto, 1, 3, M, Membro<&TNascimento::paisNac>()), TTipoIni::Texto),
    NaoEscrito<TNascimento>("nmMae", F::fcTexto, Membro<&TNascimento::nmMae>(), TTipoIni::Texto),
    NaoEscrito<TNascimento>("nmPai", F::fcTexto, Membro<&TNascimento::nmPai>(), TTipoIni::Texto),
};

// The documents are INI keys only: no layout of these events writes them.
inline constexpr TDescricaoCampo<TCTPS> kCTPS[] = {
    CampoIni<TCTPS>("nrCtps", TTipoIni::Texto, Membro<&TCTPS::nrCtps>()),
    CampoIni<TCTPS>("serieCtps", TTipoIni::Texto, Membro<&TCTPS::serieCtps>()),
    CampoIni<TCTPS>("ufCtps", TTipoIni::Texto, Membro<&TCTPS::ufCtps>(), "SP"),
};
inline constexpr TDescricaoCampo<TRIC> kRIC[] = {
    CampoIni<TRIC>("nrRic", TTipoIni::Texto, Membro<&TRIC::nrRic>()),
    CampoIni<TRIC>("orgaoEmissor", TTipoIni::Texto, Membro<&TRIC::orgaoEmissor>()),
    CampoIni<TRIC>("dtExped", TTipoIni::Data, Data<&TRIC::dtExped>(), "0"),
};
inline constexpr TDescricaoCampo<TRG> kRG[] = {
    CampoIni<TRG>("nrRg", TTipoIni::Texto, Membro<&TRG::nrRg>()),
    CampoIni<TRG>("orgaoEmissor", TTipoIni::Texto, Membro<&TRG::orgaoEmissor>()),
    CampoIni<TRG>("dtExped", TTipoIni::Data, Data<&TRG::dtExped>(), "0"),
};
inline constexpr TDescricaoCampo<TRNE> kRNE[] = {
    CampoIni<TRNE>("nrRne", TTipoIni::Texto, Membro<&TRNE::nrRne>()),
    CampoIni<TRNE>("orgaoEmissor", TTipoIni::Texto, Membro<&TRNE::orgaoEmissor>()),
    CampoIni<TRNE>("dtExped", TTipoIni::Data, Data<&TRNE::dtExped>(), "0"),
};
inline constexpr TDescricaoCampo<TOC> kOC[] = {
    CampoIni<TOC>("nrOc", TTipoIni::Texto, Membro<&TOC::nrOc>()),
    CampoIni<TOC>("orgaoEmissor", TTipoIni::Texto, Membro<&TOC::orgaoEmissor>()),
    CampoIni<TOC>("dtExped", TTipoIni::Data, Data<&TOC::dtExped>(), "0"),
    CampoIni<TOC>("dtValid", TTipoIni::Data, Data<&TOC::dtValid>(), "0"),
};
inline constexpr TDescricaoCampo<TCNH> kCNH[] = {
    CampoIni<TCNH>("nrRegCnh", TTipoIni::Texto, Membro<&TCNH::nrRegCnh>()),
    CampoIni<TCNH>("dtExped", TTipoIni::Data, Data<&TCNH::dtExped>(), "0"),
    CampoIni<TCNH>("ufCnh", TTipoIni::Texto, Membro<&TCNH::ufCnh>(), "SP"),
    CampoIni<TCNH>("dtValid", TTipoIni::Data, Data<&TCNH::dtValid>(), "0"),
    CampoIni<TCNH>("dtPriHab", TTipoIni::Data, Data<&TCNH::dtPriHab>(), "0"),
    CampoIni<TCNH>("categoriaCnh", TTipoIni::Codigo, CodLido<&TCNH::categoriaCnh, StrToCategoriaCnh>(), "A"),
};

// "1" is no code of the table: it gives the first, "01".
inline constexpr TDescricaoCampo<TTrabEstrangeiro> kTrabEstrangeiro[] = {
    CampoIni<TTrabEstrangeiro>("dtChegada", TTipoIni::Data, Data<&TTrabEstrangeiro::dtChegada>(), "0"),
    CampoIni<TTrabEstrangeiro>("classTrabEstrang", TTipoIni::Codigo,
                               CodLido<&TTrabEstrangeiro::classTrabEstrang, StrToClassTrabEstrang>(), "1"),
    CampoIni<TTrabEstrangeiro>("casadoBr", TTipoIni::Texto, Membro<&TTrabEstrangeiro::casadoBr>(), "S"),
    CampoIni<TTrabEstrangeiro>("filhosBr", TTipoIni::Texto, Membro<&TTrabEstrangeiro::filhosBr>(), "S"),
};

// Read only when the key holds something, so its default never serves.
inline constexpr TDescricaoCampo<TAposentadoria> kAposentadoria[] = {
    CampoIni<TAposentadoria>("trabAposent", TTipoIni::Codigo,
                             Cod<&TAposentadoria::trabAposent, SimNaoToStr, StrToSimNao>(), "S"),
};

inline constexpr TDescricaoCampo<TBrasil> kEnderecoBrasil[] = {
    ComIni(Linha<TBrasil>("tpLograd", F::fcTexto, 1, 4, O, Membro<&TBrasil::tpLograd>()), TTipoIni::Texto),
    ComIni(Linha<TBrasil>("dscLograd", F::fcTexto, 1, 80, M, Membro<&TBrasil::dscLograd>()), TTipoIni::Texto),
    ComIni(Linha<TBrasil>("nrLograd", F::fcTexto, 1, 10, M, Membro<&TBrasil::nrLograd>()), TTipoIni::Texto),
    ComIni(Linha<TBrasil>("complemento", F::fcTexto, 1, 30, O, Membro<&TBrasil::complemento>()), TTipoIni::Texto),
    ComIni(Linha<TBrasil>("bairro", F::fcTexto, 1, 60, O, Membro<&TBrasil::bairro>()), TTipoIni::Texto),
    ComIni(Linha<TBrasil>("cep", F::fcTexto, 1, 8, M, Membro<&TBrasil::cep>()), TTipoIni::Texto),
    ComIni(Linha<TBrasil>("codMunic", F::fcInteiro, 7, 7, M, Membro<&TBrasil::codMunic>()), TTipoIni::Inteiro, "0"),
    ComIni(Linha<TBrasil>("uf", F::fcTexto, 2, 2, M, Membro<&TBrasil::uf>()), TTipoIni::Texto, "SP"),
};

inline constexpr TDescricaoCampo<TExterior> kEnderecoExterior[] = {
    ComIni(Linha<TExterior>("paisResid", F::fcTexto, 1, 3, M, Membro<&TExterior::paisResid>()), TTipoIni::Texto),
    ComIni(Linha<TExterior>("dscLograd", F::fcTexto, 1, 80, M, Membro<&TExterior::dscLograd>()), TTipoIni::Texto),
    ComIni(Linha<TExterior>("nrLograd", F::fcTexto, 1, 10, M, Membro<&TExterior::nrLograd>()), TTipoIni::Texto),
    ComIni(Linha<TExterior>("complemento", F::fcTexto, 1, 30, O, Membro<&TExterior::complemento>()), TTipoIni::Texto),
    ComIni(Linha<TExterior>("bairro", F::fcTexto, 1, 60, O, Membro<&TExterior::bairro>()), TTipoIni::Texto),
    ComIni(Linha<TExterior>("nmCid", F::fcTexto, 1, 50, M, Membro<&TExterior::nmCid>()), TTipoIni::Texto),
    ComIni(Linha<TExterior>("codPostal", F::fcTexto, 1, 12, O, Membro<&TExterior::codPostal>()), TTipoIni::Texto),
};

inline constexpr TDescricaoCampo<TtrabImig> kTrabImig[] = {
    ComIni(Linha<TtrabImig>("tmpResid", F::fcTexto, 1, 1, O, Cod<&TtrabImig::tmpResid, TmpResidToStr, StrToTmpResid>()),
           TTipoIni::Codigo, "0"),
    ComIni(Linha<TtrabImig>("condIng", F::fcTexto, 1, 1, M, Cod<&TtrabImig::condIng, CondIngToStr, StrToCondIng>()),
           TTipoIni::Codigo, "0"),
};

inline constexpr TDescricaoCampo<TInfoDeficiencia> kInfoDeficiencia[] = {
    ComIni(Linha<TInfoDeficiencia>("defFisica", F::fcTexto, 1, 1, M,
                                   Cod<&TInfoDeficiencia::defFisica, SimNaoToStr, StrToSimNao>()),
           TTipoIni::Codigo, "N"),
    ComIni(Linha<TInfoDeficiencia>("defVisual", F::fcTexto, 1, 1, M,
                                   Cod<&TInfoDeficiencia::defVisual, SimNaoToStr, StrToSimNao>()),
           TTipoIni::Codigo, "N"),
    ComIni(Linha<TInfoDeficiencia>("defAuditiva", F::fcTexto, 1, 1, M,
                                   Cod<&TInfoDeficiencia::defAuditiva, SimNaoToStr, StrToSimNao>()),
           TTipoIni::Codigo, "N"),
    ComIni(Linha<TInfoDeficiencia>("defMental", F::fcTexto, 1, 1, M,
                                   Cod<&TInfoDeficiencia::defMental, SimNaoToStr, StrToSimNao>()),
           TTipoIni::Codigo, "N"),
    ComIni(Linha<TInfoDeficiencia>("defIntelectual", F::fcTexto, 1, 1, M,
                                   Cod<&TInfoDeficiencia::defIntelectual, SimNaoToStr, StrToSimNao>()),
           TTipoIni::Codigo, "N"),
    ComIni(Linha<TInfoDeficiencia>("reabReadap", F::fcTexto, 1, 1, M,
                                   Cod<&TInfoDeficiencia::reabReadap, SimNaoToStr, StrToSimNao>()),
           TTipoIni::Codigo, "N"),
    ComIni(Linha<TInfoDeficiencia>("infoCota", F::fcTexto, 1, 1, M,
                                   Cod<&TInfoDeficiencia::infoCota, SimNaoFacultativoToStr, StrToSimNaoFacultativo>()),
           TTipoIni::Codigo),
    ComIni(Linha<TInfoDeficiencia>("observacao", F::fcTexto, 1, 255, O, Membro<&TInfoDeficiencia::observacao>()),
           TTipoIni::Texto),
};

// incTrab is written as incFisMen by the benefit events: both are rows of
// the one member, the INI key is incTrab's.
inline constexpr TDescricaoCampo<TDependenteCollectionItem> kDependente[] = {
    ComIni(Linha<TDependenteCollectionItem>("tpDep", F::fcTexto, 1, 2, M,
                                            Cod<&TDependenteCollectionItem::tpDep, TpDepToStr, StrToTpDep>()),
           TTipoIni::Codigo),
    ComIni(Linha<TDependenteCollectionItem>("nmDep", F::fcTexto, 1, 70, M, Membro<&TDependenteCollectionItem::nmDep>()),
           TTipoIni::Texto),
    ComIni(Linha<TDependenteCollectionItem>("dtNascto", F::fcData, 10, 10, M,
                                            Data<&TDependenteCollectionItem::dtNascto>()),
           TTipoIni::Data, "0"),
    ComIni(
        Linha<TDependenteCollectionItem>("cpfDep", F::fcTexto, 11, 11, O, Membro<&TDependenteCollectionItem::cpfDep>()),
        TTipoIni::Texto),
    ComIni(
        Linha<TDependenteCollectionItem>("sexoDep", F::fcTexto, 1, 1, O, Membro<&TDependenteCollectionItem::sexoDep>(),
                                         Desde(TVersaoeSocial::veS01_00_00)),
        TTipoIni::Texto),
    ComIni(Linha<TDependenteCollectionItem>("depIRRF", F::fcTexto, 1, 1, M,
                                            Cod<&TDependenteCollectionItem::depIRRF, SimNaoToStr, StrToSimNao>()),
           TTipoIni::Codigo, "S"),
    ComIni(Linha<TDependenteCollectionItem>("depSF", F::fcTexto, 1, 1, M,
                                            Cod<&TDependenteCollectionItem::depSF, SimNaoToStr, StrToSimNao>()),
           TTipoIni::Codigo, "S"),
    ComIni(Linha<TDependenteCollectionItem>("incTrab", F::fcTexto, 1, 1, M,
                                            Cod<&TDependenteCollectionItem::incTrab, SimNaoToStr, StrToSimNao>()),
           TTipoIni::Codigo, "S"),
    Linha<TDependenteCollectionItem>("incFisMen", F::fcTexto, 1, 1, M,
                                     Cod<&TDependenteCollectionItem::incTrab, SimNaoToStr, StrToSimNao>()),
    ComIni(Linha<TDependenteCollectionItem>("descrDep", F::fcTexto, 0, 100, O,
                                            Membro<&TDependenteCollectionItem::descrDep>(),
                                            Desde(TVersaoeSocial::veS01_02_00)),
           TTipoIni::Texto),
};

inline constexpr TDescricaoCampo<TContatoTrabalhador> kContato[] = {
    ComIni(Linha<TContatoTrabalhador>("fonePrinc", F::fcTexto, 0, 13, O, Membro<&TContatoTrabalhador::fonePrinc>()),
           TTipoIni::Texto),
    NaoEscrito<TContatoTrabalhador>("foneAlternat", F::fcTexto, Membro<&TContatoTrabalhador::foneAlternat>(),
                                    TTipoIni::Texto),
    ComIni(Linha<TContatoTrabalhador>("emailPrinc", F::fcTexto, 0, 60, O, Membro<&TContatoTrabalhador::emailPrinc>()),
           TTipoIni::Texto),
    NaoEscrito<TContatoTrabalhador>("emailAlternat", F::fcTexto, Membro<&TContatoTrabalhador::emailAlternat>(),
                                    TTipoIni::Texto),
};

// The worker's sections every event that registers one reads alike: the
// birth, the documents and the two addresses.
inline void LerNascimentoDocumentosIni(const vero::rtl::TCustomIniFile& ini, TTrabalhador& t) {
  LerCamposIni(ini, "nascimento", t.nascimento, kNascimento);
  TDocumentos& doc = t.documentos;
  LerSecaoOpcionalIni(ini, "CTPS", doc.CTPS, kCTPS);
  LerSecaoOpcionalIni(ini, "RIC", doc.RIC, kRIC);
  LerSecaoOpcionalIni(ini, "RG", doc.RG, kRG);
  LerSecaoOpcionalIni(ini, "RNE", doc.RNE, kRNE);
  LerSecaoOpcionalIni(ini, "OC", doc.OC, kOC);
  LerSecaoOpcionalIni(ini, "CNH", doc.CNH, kCNH);
  LerSecaoOpcionalIni(ini, "enderecoBrasil", t.endereco.brasil, kEnderecoBrasil);
  LerSecaoOpcionalIni(ini, "enderecoExterior", t.endereco.exterior, kEnderecoExterior);
}

// "dependente01" ... "dependente99", up to the first without "nmDep".
inline void LerDependentesIni(const vero::rtl::TCustomIniFile& ini, TDependenteCollection& lista) {
  LerSecoesNumeradasIni(ini, "dependente", 2, "nmDep", [&](const std::string& secao, const std::string&) {
    LerCamposIni(ini, secao, lista.New(), kDependente);
  });
}

// ======== contract ========

inline constexpr TDescricaoCampo<TVinculo> kVinculo[] = {
    ComIni(Linha<TVinculo>("matricula", F::fcTexto, 1, 30, M, Membro<&TVinculo::matricula>()), TTipoIni::Texto),
    ComIni(
        Linha<TVinculo>("tpRegTrab", F::fcTexto, 1, 1, M, Cod<&TVinculo::tpRegTrab, TpRegTrabToStr, StrToTpRegTrab>()),
        TTipoIni::Codigo, "1"),
    ComIni(
        Linha<TVinculo>("tpRegPrev", F::fcTexto, 1, 1, M, Cod<&TVinculo::tpRegPrev, TpRegPrevToStr, StrToTpRegPrev>()),
        TTipoIni::Codigo, "1"),
    NaoEscrito<TVinculo>("nrRecInfPrelim", F::fcTexto, Membro<&TVinculo::nrRecInfPrelim>(), TTipoIni::Texto),
    ComIni(Linha<TVinculo>("cadIni", F::fcTexto, 1, 1, M, Cod<&TVinculo::cadIni, SimNaoToStr, StrToSimNao>()),
           TTipoIni::Codigo, "S"),
};

inline constexpr TDescricaoCampo<TInfoCeletista> kInfoCeletista[] = {
    ComIni(Linha<TInfoCeletista>("dtAdm", F::fcData, 10, 10, M, Data<&TInfoCeletista::dtAdm>()), TTipoIni::Data, "0"),
    ComIni(Linha<TInfoCeletista>("tpAdmissao", F::fcTexto, 1, 1, M,
                                 Cod<&TInfoCeletista::tpAdmissao, TpAdmissaoToStr, StrToTpAdmissao>()),
           TTipoIni::Codigo, "1"),
    ComIni(Linha<TInfoCeletista>("indAdmissao", F::fcTexto, 1, 1, M,
                                 Cod<&TInfoCeletista::indAdmissao, IndAdmissaoToStr, StrToIndAdmissao>()),
           TTipoIni::Codigo, "1"),
    ComIni(Linha<TInfoCeletista>("nrProcTrab", F::fcTexto, 1, 20, O, Membro<&TInfoCeletista::nrProcTrab>()),
           TTipoIni::Texto),
    ComIni(Linha<TInfoCeletista>("tpRegJor", F::fcTexto, 1, 1, M,
                                 Cod<&TInfoCeletista::tpRegJor, TpRegJorToStr, StrToTpRegJor>()),
           TTipoIni::Codigo, "1"),
    ComIni(Linha<TInfoCeletista>("natAtividade", F::fcTexto, 1, 1, M,
                                 Cod<&TInfoCeletista::natAtividade, NatAtividadeToStr, StrToNatAtividade>()),
           TTipoIni::Codigo, "1"),
    Linha<TInfoCeletista>("dtBase", F::fcInteiro, 1, 2, M, Membro<&TInfoCeletista::dtBase>()),
    ComIni(
        Linha<TInfoCeletista>("cnpjSindCategProf", F::fcTexto, 14, 14, M, Membro<&TInfoCeletista::cnpjSindCategProf>()),
        TTipoIni::Texto),
    ComIni(Linha<TInfoCeletista>("matAnotJud", F::fcTexto, 1, 30, M, Membro<&TInfoCeletista::matAnotJud>(),
                                 Desde(TVersaoeSocial::veS01_02_00)),
           TTipoIni::Texto),
};

inline constexpr TDescricaoCampo<TFGTS> kFGTS[] = {
    NaoEscrito<TFGTS>("opcFGTS", F::fcTexto, CodLido<&TFGTS::opcFGTS, StrToOpcFGTS>(), TTipoIni::Codigo, "1"),
    ComIni(Linha<TFGTS>("dtOpcFGTS", F::fcData, 0, 10, O, Data<&TFGTS::dtOpcFGTS>()), TTipoIni::Data, "0"),
};

inline constexpr TDescricaoCampo<TTrabTemporario> kTrabTemporario[] = {
    ComIni(Linha<TTrabTemporario>("hipLeg", F::fcInteiro, 1, 1, M, Membro<&TTrabTemporario::hipLeg>()),
           TTipoIni::Inteiro, "1"),
    ComIni(Linha<TTrabTemporario>("justContr", F::fcTexto, 1, 999, M, Membro<&TTrabTemporario::justContr>()),
           TTipoIni::Texto),
};

inline constexpr TDescricaoCampo<TIdeTrabSubstituidoCollectionItem> kIdeTrabSubstituido[] = {
    ComIni(Linha<TIdeTrabSubstituidoCollectionItem>("cpfTrabSubst", F::fcTexto, 11, 11, M,
                                                    Membro<&TIdeTrabSubstituidoCollectionItem::cpfTrabSubst>()),
           TTipoIni::Texto),
};

inline constexpr TDescricaoCampo<TAprend> kAprend[] = {
    ComIni(Linha<TAprend>("indAprend", F::fcTexto, 1, 1, M, Cod<&TAprend::indAprend, IndAprendToStr, StrToIndAprend>(),
                          Desde(TVersaoeSocial::veS01_02_00)),
           TTipoIni::Codigo, "1"),
    ComIni(Linha<TAprend>("cnpjEntQual", F::fcTexto, 0, 15, O, Membro<&TAprend::cnpjEntQual>(),
                          Desde(TVersaoeSocial::veS01_02_00)),
           TTipoIni::Texto),
    ComIni(Linha<TAprend>("tpInsc", F::fcTexto, 1, 1, M,
                          CodDaBase<TAprend, &TInscricao::tpInsc, TpInscToStr, StrToTpInsc>()),
           TTipoIni::Codigo, "1"),
    ComIni(Linha<TAprend>("nrInsc", F::fcTexto, 1, 15, M, DaBase<TAprend, &TInscricao::nrInsc>()), TTipoIni::Texto),
    ComIni(Linha<TAprend>("cnpjPrat", F::fcTexto, 0, 15, O, Membro<&TAprend::cnpjPrat>(),
                          Desde(TVersaoeSocial::veS01_02_00)),
           TTipoIni::Texto),
};

inline constexpr TDescricaoCampo<TInfoEstatutario> kInfoEstatutario[] = {
    NaoEscrito<TInfoEstatutario>("indProvim", F::fcTexto, CodLido<&TInfoEstatutario::indProvim, StrToIndProvim>(),
                                 TTipoIni::Codigo, "1"),
    ComIni(Linha<TInfoEstatutario>("tpProv", F::fcTexto, 1, 2, M,
                                   Cod<&TInfoEstatutario::tpProv, TpProvToStr, StrToTpProv>()),
           TTipoIni::Codigo, "1"),
    NaoEscrito<TInfoEstatutario>("dtNomeacao", F::fcData, Data<&TInfoEstatutario::dtNomeacao>(), TTipoIni::Data, "0"),
    NaoEscrito<TInfoEstatutario>("dtPosse", F::fcData, Data<&TInfoEstatutario::dtPosse>(), TTipoIni::Data, "0"),
    ComIni(Linha<TInfoEstatutario>("dtExercicio", F::fcData, 10, 10, M, Data<&TInfoEstatutario::dtExercicio>()),
           TTipoIni::Data, "0"),
    ComIni(Linha<TInfoEstatutario>("tpPlanRP", F::fcTexto, 0, 1, O,
                                   Cod<&TInfoEstatutario::tpPlanRP, TpPlanRPToStr, StrToTpPlanRP>()),
           TTipoIni::Codigo, "-1"),
    NaoEscrito<TInfoEstatutario>("nrProcJud", F::fcTexto,
                                 Aninhado<&TInfoEstatutario::infoDecJud, &TInfoDecJud::nrProcJud>(), TTipoIni::Texto),
    ComIni(
        Linha<TInfoEstatutario>("indTetoRGPS", F::fcTexto, 0, 1, O,
                                Cod<&TInfoEstatutario::indTetoRGPS, SimNaoFacultativoToStr, StrToSimNaoFacultativo>()),
        TTipoIni::Codigo),
    ComIni(
        Linha<TInfoEstatutario>("indAbonoPerm", F::fcTexto, 0, 1, O,
                                Cod<&TInfoEstatutario::indAbonoPerm, SimNaoFacultativoToStr, StrToSimNaoFacultativo>()),
        TTipoIni::Codigo),
    ComIni(Linha<TInfoEstatutario>("dtIniAbono", F::fcData, 10, 10, M, Data<&TInfoEstatutario::dtIniAbono>()),
           TTipoIni::Data, "0"),
};

inline constexpr TDescricaoCampo<TInfoContrato> kInfoContrato[] = {
    NaoEscrito<TInfoContrato>("codCargo", F::fcTexto, Membro<&TInfoContrato::codCargo>(), TTipoIni::Texto),
    NaoEscrito<TInfoContrato>("codFuncao", F::fcTexto, Membro<&TInfoContrato::codFuncao>(), TTipoIni::Texto),
    NaoEscrito<TInfoContrato>("codCarreira", F::fcTexto, Membro<&TInfoContrato::codCarreira>(), TTipoIni::Texto),
    NaoEscrito<TInfoContrato>("dtIngrCarr", F::fcData, Data<&TInfoContrato::dtIngrCarr>(), TTipoIni::Data, "0"),
    ComIni(Linha<TInfoContrato>("nmCargo", F::fcTexto, 0, 100, O, Membro<&TInfoContrato::nmCargo>()), TTipoIni::Texto),
    ComIni(Linha<TInfoContrato>("CBOCargo", F::fcTexto, 0, 6, O, Membro<&TInfoContrato::CBOCargo>()), TTipoIni::Texto),
    ComIni(Linha<TInfoContrato>("dtIngrCargo", F::fcData, 0, 10, O, Data<&TInfoContrato::dtIngrCargo>()),
           TTipoIni::Data, "0"),
    ComIni(Linha<TInfoContrato>("nmFuncao", F::fcTexto, 0, 100, O, Membro<&TInfoContrato::nmFuncao>()),
           TTipoIni::Texto),
    ComIni(Linha<TInfoContrato>("CBOFuncao", F::fcTexto, 0, 6, O, Membro<&TInfoContrato::CBOFuncao>()),
           TTipoIni::Texto),
    ComIni(Linha<TInfoContrato>("acumCargo", F::fcTexto, 0, 1, O,
                                Cod<&TInfoContrato::acumCargo, SimNaoFacultativoToStr, StrToSimNaoFacultativo>()),
           TTipoIni::Codigo),
    ComIni(Linha<TInfoContrato>("codCateg", F::fcInteiro, 1, 3, M, Membro<&TInfoContrato::codCateg>()),
           TTipoIni::Inteiro, "0"),
};

inline constexpr TDescricaoCampo<TRemuneracao> kRemuneracao[] = {
    ComIni(Linha<TRemuneracao>("vrSalFx", F::fcDecimal2, 1, 14, M, Membro<&TRemuneracao::vrSalFx>()), TTipoIni::Numero,
           "0"),
    ComIni(Linha<TRemuneracao>("undSalFixo", F::fcTexto, 1, 1, M,
                               Cod<&TRemuneracao::undSalFixo, UndSalFixoToStr, StrToUndSalFixo>()),
           TTipoIni::Codigo),
    ComIni(Linha<TRemuneracao>("dscSalVar", F::fcTexto, 0, 255, O, Membro<&TRemuneracao::dscSalVar>()),
           TTipoIni::Texto),
};

inline constexpr TDescricaoCampo<TDuracao> kDuracao[] = {
    ComIni(Linha<TDuracao>("tpContr", F::fcTexto, 1, 1, M, Cod<&TDuracao::tpContr, TpContrToStr, StrToTpContr>()),
           TTipoIni::Codigo, "4"),
    ComIni(Linha<TDuracao>("dtTerm", F::fcData, 10, 10, O, Data<&TDuracao::dtTerm>()), TTipoIni::Data, "0"),
    ComIni(Linha<TDuracao>("clauAssec", F::fcTexto, 1, 1, O, Cod<&TDuracao::clauAssec, SimNaoToStr, StrToSimNao>()),
           TTipoIni::Codigo, "S"),
    ComIni(Linha<TDuracao>("objDet", F::fcTexto, 1, 255, M, Membro<&TDuracao::objDet>()), TTipoIni::Texto),
};

inline constexpr TDescricaoCampo<THorContratual> kHorContratual[] = {
    ComIni(Linha<THorContratual>("qtdHrsSem", F::fcDecimal2, 0, 4, O, Membro<&THorContratual::qtdHrsSem>()),
           TTipoIni::Inteiro, "0"),
    ComIni(Linha<THorContratual>("tpJornada", F::fcTexto, 1, 1, M,
                                 Cod<&THorContratual::tpJornada, TpJornadaToStr, StrToTpJornada>()),
           TTipoIni::Codigo, "1"),
    NaoEscrito<THorContratual>("dscTpJorn", F::fcTexto, Membro<&THorContratual::dscTpJorn>(), TTipoIni::Texto),
    ComIni(Linha<THorContratual>("tmpParc", F::fcTexto, 1, 1, M,
                                 Cod<&THorContratual::tmpParc, TmpParcToStr, StrToTmpParc>()),
           TTipoIni::Codigo, "0"),
    ComIni(Linha<THorContratual>("horNoturno", F::fcTexto, 0, 1, O,
                                 Cod<&THorContratual::horNoturno, SimNaoToStr, StrToSimNao>()),
           TTipoIni::Codigo, "S"),
    ComIni(Linha<THorContratual>("dscJorn", F::fcTexto, 0, 999, O, Membro<&THorContratual::dscJorn>()),
           TTipoIni::Texto),
};

inline constexpr TDescricaoCampo<TLocalTrabGeral> kLocalTrabGeral[] = {
    ComIni(Linha<TLocalTrabGeral>("tpInsc", F::fcTexto, 1, 1, M,
                                  Cod<&TLocalTrabGeral::tpInsc, TpInscToStr, StrToTpInsc>()),
           TTipoIni::Codigo, "1"),
    ComIni(Linha<TLocalTrabGeral>("nrInsc", F::fcTexto, 1, 15, M, Membro<&TLocalTrabGeral::nrInsc>()), TTipoIni::Texto),
    ComIni(Linha<TLocalTrabGeral>("descComp", F::fcTexto, 0, 80, O, Membro<&TLocalTrabGeral::descComp>()),
           TTipoIni::Texto),
};

// The temporary domestic place; the intermittent place has the same rows
// with the complement spelt "complem".
inline constexpr TDescricaoCampo<TLocalTrabDom> kLocalTempDom[] = {
    ComIni(Linha<TLocalTrabDom>("tpLograd", F::fcTexto, 1, 4, M, Membro<&TLocalTrabDom::tpLograd>()), TTipoIni::Texto),
    ComIni(Linha<TLocalTrabDom>("dscLograd", F::fcTexto, 1, 80, M, Membro<&TLocalTrabDom::dscLograd>()),
           TTipoIni::Texto),
    ComIni(Linha<TLocalTrabDom>("nrLograd", F::fcTexto, 1, 10, M, Membro<&TLocalTrabDom::nrLograd>()), TTipoIni::Texto),
    ComIni(Linha<TLocalTrabDom>("complemento", F::fcTexto, 0, 30, O, Membro<&TLocalTrabDom::complemento>()),
           TTipoIni::Texto),
    ComIni(Linha<TLocalTrabDom>("bairro", F::fcTexto, 0, 60, O, Membro<&TLocalTrabDom::bairro>()), TTipoIni::Texto),
    ComIni(Linha<TLocalTrabDom>("cep", F::fcTexto, 1, 8, M, Membro<&TLocalTrabDom::cep>()), TTipoIni::Texto),
    ComIni(Linha<TLocalTrabDom>("codMunic", F::fcInteiro, 7, 7, M, Membro<&TLocalTrabDom::codMunic>()),
           TTipoIni::Inteiro, "0"),
    ComIni(Linha<TLocalTrabDom>("uf", F::fcTexto, 2, 2, M, Membro<&TLocalTrabDom::uf>()), TTipoIni::Texto, "SP"),
};
inline constexpr TDescricaoCampo<TLocalTrabDom> kLocalTrabInterm[] = {
    Linha<TLocalTrabDom>("tpLograd", F::fcTexto, 1, 4, M, Membro<&TLocalTrabDom::tpLograd>()),
    Linha<TLocalTrabDom>("dscLograd", F::fcTexto, 1, 80, M, Membro<&TLocalTrabDom::dscLograd>()),
    Linha<TLocalTrabDom>("nrLograd", F::fcTexto, 1, 10, M, Membro<&TLocalTrabDom::nrLograd>()),
    Linha<TLocalTrabDom>("complem", F::fcTexto, 0, 30, O, Membro<&TLocalTrabDom::complemento>()),
    Linha<TLocalTrabDom>("bairro", F::fcTexto, 0, 60, O, Membro<&TLocalTrabDom::bairro>()),
    Linha<TLocalTrabDom>("cep", F::fcTexto, 1, 8, M, Membro<&TLocalTrabDom::cep>()),
    Linha<TLocalTrabDom>("codMunic", F::fcInteiro, 7, 7, M, Membro<&TLocalTrabDom::codMunic>()),
    Linha<TLocalTrabDom>("uf", F::fcTexto, 2, 2, M, Membro<&TLocalTrabDom::uf>()),
};

inline constexpr TDescricaoCampo<TAlvaraJudicial> kAlvaraJudicial[] = {
    ComIni(Linha<TAlvaraJudicial>("nrProcJud", F::fcTexto, 1, 20, M, Membro<&TAlvaraJudicial::nrProcJud>()),
           TTipoIni::Texto),
};

inline constexpr TDescricaoCampo<TObservacoesCollectionItem> kObservacoes[] = {
    ComIni(Linha<TObservacoesCollectionItem>("observacao", F::fcTexto, 1, 255, M,
                                      Membro<&TObservacoesCollectionItem::observacao>()), TTipoIni::Texto),
};

inline constexpr TDescricaoCampo<TtreiCapCollectionItem> kTreiCap[] = {
    Linha<TtreiCapCollectionItem>("codTreiCap", F::fcInteiro, 4, 4, M, Membro<&TtreiCapCollectionItem::codTreiCap>()),
};

inline constexpr TDescricaoCampo<TSucessaoVinc> kSucessaoVinc[] = {
    ComIni(Linha<TSucessaoVinc>("tpInsc", F::fcTexto, 1, 1, M, Cod<&TSucessaoVinc::tpInsc, TpInscToStr, StrToTpInsc>()),
           TTipoIni::Codigo, "1"),
    ComIni(Linha<TSucessaoVinc>("nrInsc", F::fcTexto, 14, 14, M, Membro<&TSucessaoVinc::nrInsc>()), TTipoIni::Texto),
    ComIni(Linha<TSucessaoVinc>("matricAnt", F::fcTexto, 0, 30, O, Membro<&TSucessaoVinc::matricAnt>()),
           TTipoIni::Texto),
    ComIni(Linha<TSucessaoVinc>("dtTransf", F::fcData, 10, 10, M, Data<&TSucessaoVinc::dtTransf>()), TTipoIni::Data,
           "0"),
    ComIni(Linha<TSucessaoVinc>("observacao", F::fcTexto, 0, 255, O, Membro<&TSucessaoVinc::observacao>()),
           TTipoIni::Texto),
    NaoEscrito<TSucessaoVinc>("tpInscAnt", F::fcTexto, Cod<&TSucessaoVinc::tpInsc, TpInscToStr, StrToTpInsc>(),
                              TTipoIni::Codigo, "1"),
    NaoEscrito<TSucessaoVinc>("cnpjEmpregAnt", F::fcTexto, Membro<&TSucessaoVinc::nrInsc>(), TTipoIni::Texto),
};

inline constexpr TDescricaoCampo<TMudancaCPF> kMudancaCPF[] = {
    ComIni(Linha<TMudancaCPF>("cpfAnt", F::fcTexto, 11, 11, M, Membro<&TMudancaCPF::cpfAnt>()), TTipoIni::Texto),
    ComIni(Linha<TMudancaCPF>("matricAnt", F::fcTexto, 1, 11, M, Membro<&TMudancaCPF::matricAnt>()), TTipoIni::Texto),
    ComIni(Linha<TMudancaCPF>("dtAltCPF", F::fcData, 10, 10, M, Data<&TMudancaCPF::dtAltCPF>()), TTipoIni::Data, "0"),
    ComIni(Linha<TMudancaCPF>("observacao", F::fcTexto, 1, 11, O, Membro<&TMudancaCPF::observacao>()), TTipoIni::Texto),
};

inline constexpr TDescricaoCampo<TMudancaCPF2> kMudancaCPF2[] = {
    ComIni(Linha<TMudancaCPF2>("cpfAnt", F::fcTexto, 11, 11, M, Membro<&TMudancaCPF2::cpfAnt>()), TTipoIni::Texto),
    ComIni(Linha<TMudancaCPF2>("matricAnt", F::fcTexto, 30, 30, O, Membro<&TMudancaCPF2::matricAnt>()),
           TTipoIni::Texto),
    ComIni(Linha<TMudancaCPF2>("dtAltCPF", F::fcData, 10, 10, M, Data<&TMudancaCPF2::dtAltCPF>()), TTipoIni::Data, "0"),
    ComIni(Linha<TMudancaCPF2>("observacao", F::fcTexto, 1, 11, O, Membro<&TMudancaCPF2::observacao>()),
           TTipoIni::Texto),
};

inline constexpr TDescricaoCampo<TMudancaCPF3> kMudancaCPF3[] = {
    Linha<TMudancaCPF3>("novoCPF", F::fcTexto, 11, 11, M, Membro<&TMudancaCPF3::novoCPF>()),
};

inline constexpr TDescricaoCampo<TAfastamento> kAfastamento[] = {
    ComIni(Linha<TAfastamento>("dtIniAfast", F::fcData, 10, 10, M, Data<&TAfastamento::dtIniAfast>()), TTipoIni::Data,
           "0"),
    ComIni(Linha<TAfastamento>("codMotAfast", F::fcTexto, 1, 2, M,
                               Cod<&TAfastamento::codMotAfast, CodMotAfastToStr, StrToCodMotAfast>()),
           TTipoIni::Codigo, "00"),
};

inline constexpr TDescricaoCampo<TDesligamento> kDesligamento[] = {
    ComIni(Linha<TDesligamento>("dtDeslig", F::fcData, 10, 10, M, Data<&TDesligamento::dtDeslig>()), TTipoIni::Data,
           "0"),
};

inline constexpr TDescricaoCampo<TtransfDom> kTransfDom[] = {
    ComIni(Linha<TtransfDom>("cpfSubstituido", F::fcTexto, 11, 11, M, Membro<&TtransfDom::cpfSubstituido>()),
           TTipoIni::Texto),
    ComIni(Linha<TtransfDom>("matricAnt", F::fcTexto, 0, 30, O, Membro<&TtransfDom::matricAnt>()), TTipoIni::Texto),
    ComIni(Linha<TtransfDom>("dtTransf", F::fcData, 10, 10, M, Data<&TtransfDom::dtTransf>()), TTipoIni::Data, "0"),
};

inline constexpr TDescricaoCampo<Tcessao> kCessao[] = {
    ComIni(Linha<Tcessao>("dtIniCessao", F::fcData, 10, 10, M, Data<&Tcessao::dtIniCessao>()), TTipoIni::Data, "0"),
};

}  // namespace vero::documents::esocial::grupos
