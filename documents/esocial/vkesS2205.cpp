#include "documents/esocial/vkesS2205.h"

#include <cstdlib>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"
#include "documents/esocial/eSocialGruposCamposTrabalhador.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::esocial::s2205 {

using namespace grupos;

namespace {

// A code read through a converter that has no way back: the INI side only.
template <auto Campo, auto DeTexto>
constexpr TMembroCampo<descricao::GrupoDe<Campo>> SoLeitura() {
  using G = descricao::GrupoDe<Campo>;
  return {nullptr, [](G &g, const TVariant &v) {
            bool ok = false;
            g.*Campo = DeTexto(ok, v.AsString());
          }};
}

constexpr auto T = TTipoIni::Texto;
constexpr auto I = TTipoIni::Inteiro;
constexpr auto DT = TTipoIni::Data;
constexpr auto C = TTipoIni::Codigo;

using TR = TTrabalhador;
inline constexpr TDescricaoCampo<TR> kDadosTrabalhadorIni[] = {
    CampoIni<TR>("nisTrab", T, Membro<&TR::nisTrab>()),
    CampoIni<TR>("nmTrab", T, Membro<&TR::nmTrab>()),
    CampoIni<TR>("sexo", T, Membro<&TR::sexo>()),
    CampoIni<TR>("racaCor", I, Membro<&TR::racaCor>(), "1"),
    CampoIni<TR>("estCiv", I, Membro<&TR::estCiv>(), "1"),
    CampoIni<TR>("grauInstr", T, Membro<&TR::grauInstr>(), "01"),
    CampoIni<TR>("nmSoc", T, Membro<&TR::nmSoc>()),
    CampoIni<TR>("paisNac", T, Membro<&TR::paisNac>()),
};

using NA = TNascimento;
inline constexpr TDescricaoCampo<NA> kNascimentoIni[] = {
    CampoIni<NA>("dtNascto", DT, Data<&NA::dtNascto>(), "0"),
    CampoIni<NA>("codMunic", I, Membro<&NA::codMunic>(), "0"),
    CampoIni<NA>("uf", T, Membro<&NA::uf>(), "SP"),
    CampoIni<NA>("paisNascto", T, Membro<&NA::paisNascto>()),
    CampoIni<NA>("paisNac", T, Membro<&NA::paisNac>()),
    CampoIni<NA>("nmMae", T, Membro<&NA::nmMae>()),
    CampoIni<NA>("nmPai", T, Membro<&NA::nmPai>()),
};

inline constexpr TDescricaoCampo<TCTPS> kCTPSIni[] = {
    CampoIni<TCTPS>("nrCtps", T, Membro<&TCTPS::nrCtps>()),
    CampoIni<TCTPS>("serieCtps", T, Membro<&TCTPS::serieCtps>()),
    CampoIni<TCTPS>("ufCtps", T, Membro<&TCTPS::ufCtps>(), "SP"),
};
inline constexpr TDescricaoCampo<TRIC> kRICIni[] = {
    CampoIni<TRIC>("nrRic", T, Membro<&TRIC::nrRic>()),
    CampoIni<TRIC>("orgaoEmissor", T, Membro<&TRIC::orgaoEmissor>()),
    CampoIni<TRIC>("dtExped", DT, Data<&TRIC::dtExped>(), "0"),
};
inline constexpr TDescricaoCampo<TRG> kRGIni[] = {
    CampoIni<TRG>("nrRg", T, Membro<&TRG::nrRg>()),
    CampoIni<TRG>("orgaoEmissor", T, Membro<&TRG::orgaoEmissor>()),
    CampoIni<TRG>("dtExped", DT, Data<&TRG::dtExped>(), "0"),
};
inline constexpr TDescricaoCampo<TRNE> kRNEIni[] = {
    CampoIni<TRNE>("nrRne", T, Membro<&TRNE::nrRne>()),
    CampoIni<TRNE>("orgaoEmissor", T, Membro<&TRNE::orgaoEmissor>()),
    CampoIni<TRNE>("dtExped", DT, Data<&TRNE::dtExped>(), "0"),
};
inline constexpr TDescricaoCampo<TOC> kOCIni[] = {
    CampoIni<TOC>("nrOc", T, Membro<&TOC::nrOc>()),
    CampoIni<TOC>("orgaoEmissor", T, Membro<&TOC::orgaoEmissor>()),
    CampoIni<TOC>("dtExped", DT, Data<&TOC::dtExped>(), "0"),
    CampoIni<TOC>("dtValid", DT, Data<&TOC::dtValid>(), "0"),
};
inline constexpr TDescricaoCampo<TCNH> kCNHIni[] = {
    CampoIni<TCNH>("nrRegCnh", T, Membro<&TCNH::nrRegCnh>()),
    CampoIni<TCNH>("dtExped", DT, Data<&TCNH::dtExped>(), "0"),
    CampoIni<TCNH>("ufCnh", T, Membro<&TCNH::ufCnh>(), "SP"),
    CampoIni<TCNH>("dtValid", DT, Data<&TCNH::dtValid>(), "0"),
    CampoIni<TCNH>("dtPriHab", DT, Data<&TCNH::dtPriHab>(), "0"),
    CampoIni<TCNH>("categoriaCnh", C, SoLeitura<&TCNH::categoriaCnh, StrToCategoriaCnh>(), "A"),
};

using BR = TBrasil;
inline constexpr TDescricaoCampo<BR> kEnderecoBrasilIni[] = {
    CampoIni<BR>("tpLograd", T, Membro<&BR::tpLograd>()),
    CampoIni<BR>("dscLograd", T, Membro<&BR::dscLograd>()),
    CampoIni<BR>("nrLograd", T, Membro<&BR::nrLograd>()),
    CampoIni<BR>("complemento", T, Membro<&BR::complemento>()),
    CampoIni<BR>("bairro", T, Membro<&BR::bairro>()),
    CampoIni<BR>("cep", T, Membro<&BR::cep>()),
    CampoIni<BR>("codMunic", I, Membro<&BR::codMunic>(), "0"),
    CampoIni<BR>("uf", T, Membro<&BR::uf>(), "SP"),
};

using EX = TExterior;
inline constexpr TDescricaoCampo<EX> kEnderecoExteriorIni[] = {
    CampoIni<EX>("paisResid", T, Membro<&EX::paisResid>()),
    CampoIni<EX>("dscLograd", T, Membro<&EX::dscLograd>()),
    CampoIni<EX>("nrLograd", T, Membro<&EX::nrLograd>()),
    CampoIni<EX>("complemento", T, Membro<&EX::complemento>()),
    CampoIni<EX>("bairro", T, Membro<&EX::bairro>()),
    CampoIni<EX>("nmCid", T, Membro<&EX::nmCid>()),
    CampoIni<EX>("codPostal", T, Membro<&EX::codPostal>()),
};

using IM = TtrabImig;
inline constexpr TDescricaoCampo<IM> kTrabImigIni[] = {
    CampoIni<IM>("tmpResid", C, Cod<&IM::tmpResid, TmpResidToStr, StrToTmpResid>(), "0"),
    CampoIni<IM>("condIng", C, Cod<&IM::condIng, CondIngToStr, StrToCondIng>(), "0"),
};

using TE = TTrabEstrangeiro;
inline constexpr TDescricaoCampo<TE> kTrabEstrangeiroIni[] = {
    CampoIni<TE>("dtChegada", DT, Data<&TE::dtChegada>(), "0"),
    // "1" is no code of the table: it gives the first, "01".
    CampoIni<TE>("classTrabEstrang", C, SoLeitura<&TE::classTrabEstrang, StrToClassTrabEstrang>(), "1"),
    CampoIni<TE>("casadoBr", T, Membro<&TE::casadoBr>(), "S"),
    CampoIni<TE>("filhosBr", T, Membro<&TE::filhosBr>(), "S"),
};

using DF = TInfoDeficiencia;
inline constexpr TDescricaoCampo<DF> kInfoDeficienciaIni[] = {
    CampoIni<DF>("defFisica", C, Cod<&DF::defFisica, SimNaoToStr, StrToSimNao>(), "N"),
    CampoIni<DF>("defVisual", C, Cod<&DF::defVisual, SimNaoToStr, StrToSimNao>(), "N"),
    CampoIni<DF>("defAuditiva", C, Cod<&DF::defAuditiva, SimNaoToStr, StrToSimNao>(), "N"),
    CampoIni<DF>("defMental", C, Cod<&DF::defMental, SimNaoToStr, StrToSimNao>(), "N"),
    CampoIni<DF>("defIntelectual", C, Cod<&DF::defIntelectual, SimNaoToStr, StrToSimNao>(), "N"),
    CampoIni<DF>("reabReadap", C, Cod<&DF::reabReadap, SimNaoToStr, StrToSimNao>(), "N"),
    CampoIni<DF>("infoCota", C, Cod<&DF::infoCota, SimNaoFacultativoToStr, StrToSimNaoFacultativo>()),
    CampoIni<DF>("observacao", T, Membro<&DF::observacao>()),
};

using DP = TDependenteCollectionItem;
inline constexpr TDescricaoCampo<DP> kDependenteIni[] = {
    CampoIni<DP>("tpDep", C, Cod<&DP::tpDep, TpDepToStr, StrToTpDep>()),
    CampoIni<DP>("nmDep", T, Membro<&DP::nmDep>()),
    CampoIni<DP>("dtNascto", DT, Data<&DP::dtNascto>(), "0"),
    CampoIni<DP>("cpfDep", T, Membro<&DP::cpfDep>()),
    CampoIni<DP>("sexoDep", T, Membro<&DP::sexoDep>()),
    CampoIni<DP>("depIRRF", C, Cod<&DP::depIRRF, SimNaoToStr, StrToSimNao>(), "S"),
    CampoIni<DP>("depSF", C, Cod<&DP::depSF, SimNaoToStr, StrToSimNao>(), "S"),
    CampoIni<DP>("incTrab", C, Cod<&DP::incTrab, SimNaoToStr, StrToSimNao>(), "S"),
    CampoIni<DP>("descrDep", T, Membro<&DP::descrDep>()),
};

inline constexpr TDescricaoCampo<TAposentadoria> kAposentadoriaIni[] = {
    CampoIni<TAposentadoria>("trabAposent", C,
                             Cod<&TAposentadoria::trabAposent, SimNaoToStr, StrToSimNao>()),
};

using CT = TContatoTrabalhador;
inline constexpr TDescricaoCampo<CT> kContatoIni[] = {
    CampoIni<CT>("fonePrinc", T, Membro<&CT::fonePrinc>()),
    CampoIni<CT>("foneAlternat", T, Membro<&CT::foneAlternat>()),
    CampoIni<CT>("emailPrinc", T, Membro<&CT::emailPrinc>()),
    CampoIni<CT>("emailAlternat", T, Membro<&CT::emailAlternat>()),
};

using EV = TEvtAltCadastral;
inline constexpr TDescricaoCampo<EV> kAlteracao[] = {
    ComIni(Linha<EV>("dtAlteracao", F::fcData, 10, 10, M, Data<&EV::dtAlteracao>()), TTipoIni::Data, "0"),
};

inline constexpr TDescricaoCampo<TideTrabalhador> kIdeTrabalhadorIni[] = {
    CampoIni<TideTrabalhador>("cpfTrab", T, Membro<&TideTrabalhador::cpfTrab>()),
};

// The words true or false in any case, or a number (zero is false);
// anything else keeps the flag.
void LerBooleanoIni(const std::string &ATexto, bool &AValor) {
  const std::string t = vero::rtl::Trim(ATexto);
  if (t.empty()) return;
  const std::string m = vero::rtl::LowerCase(t);
  if (m == "true") {
    AValor = true;
    return;
  }
  if (m == "false") {
    AValor = false;
    return;
  }
  char *fim = nullptr;
  const long long n = std::strtoll(t.c_str(), &fim, 10);
  if (fim != nullptr && *fim == '\0') AValor = n != 0;
}

// A section read only when its first key holds something.
template <typename G, size_t N>
void LerSecaoGuardada(const vero::rtl::TCustomIniFile &AIni, std::string_view ASecao, G &AGrupo,
                      const TDescricaoCampo<G> (&ATabela)[N]) {
  if (SecaoIniPresente(AIni, ASecao, ATabela[0].Ini.Chaves)) LerCamposIni(AIni, ASecao, AGrupo, ATabela);
}

}  // namespace

void TEvtAltCadastral::GerarDados(TGruposeSocial &AGrupos) {
  AGrupos.GerarIdeTrabalhador(ideTrabalhador);
  GerarAlteracao(AGrupos);
}

void TEvtAltCadastral::GerarAlteracao(TGruposeSocial &AGrupos) {
  AGrupos.GerarAberturaOperacao(tpModoLancamento::mlAlteracao);
  GerarCampos(AGrupos.Gerador(), *this, kAlteracao);
  AGrupos.GerarTrabalhador(trabalhador, "dadosTrabalhador", 1);
  AGrupos.GerarFechamentoOperacao(tpModoLancamento::mlAlteracao);
}

void TEvtAltCadastral::LerDadosIni(const vero::rtl::TCustomIniFile &AIni) {
  TTrabalhador &t = trabalhador;
  LerCamposIni(AIni, "idetrabalhador", ideTrabalhador, kIdeTrabalhadorIni);
  LerCamposIni(AIni, "alteracao", *this, kAlteracao);

  LerCamposIni(AIni, "dadostrabalhador", t, kDadosTrabalhadorIni);
  LerBooleanoIni(AIni.ReadString("dadostrabalhador", "ExtrangeiroSN", ""), t.ExtrangeiroSN);
  LerCamposIni(AIni, "nascimento", t.nascimento, kNascimentoIni);

  TDocumentos &d = t.documentos;
  LerSecaoGuardada(AIni, "CTPS", d.CTPS, kCTPSIni);
  LerSecaoGuardada(AIni, "RIC", d.RIC, kRICIni);
  LerSecaoGuardada(AIni, "RG", d.RG, kRGIni);
  LerSecaoGuardada(AIni, "RNE", d.RNE, kRNEIni);
  LerSecaoGuardada(AIni, "OC", d.OC, kOCIni);
  LerSecaoGuardada(AIni, "CNH", d.CNH, kCNHIni);

  LerSecaoGuardada(AIni, "enderecoBrasil", t.endereco.brasil, kEnderecoBrasilIni);
  LerSecaoGuardada(AIni, "enderecoExterior", t.endereco.exterior, kEnderecoExteriorIni);
  LerCamposIni(AIni, "trabImig", t.trabImig, kTrabImigIni);
  LerSecaoGuardada(AIni, "trabEstrangeiro", t.trabEstrangeiro, kTrabEstrangeiroIni);
  LerSecaoGuardada(AIni, "infoDeficiencia", t.infoDeficiencia, kInfoDeficienciaIni);

  LerSecoesNumeradasIni(AIni, "dependente", 2, "nmDep", [&](const std::string &secao, const std::string &) {
    LerCamposIni(AIni, secao, t.dependente.New(), kDependenteIni);
  });

  LerSecaoGuardada(AIni, "aposentadoria", t.aposentadoria, kAposentadoriaIni);
  LerSecaoGuardada(AIni, "contato", t.contato, kContatoIni);
}

}  // namespace vero::documents::esocial::s2205
