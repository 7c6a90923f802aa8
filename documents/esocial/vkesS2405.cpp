/*
 * Writes the change of a beneficiary's data as XML and reads the same model from an INI document.
 * The tables for the beneficiary, the change and the personal data serve both directions; those
 * for addresses and dependants only read, through the accessors of the shared XML rows. GerarDados
 * nests the personal data, address and dependants inside the change, while LerDadosIni finds each
 * in a section of its own. Both work on ideBenef and alteracao.
 */
#include "documents/esocial/vkesS2405.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"
#include "documents/esocial/eSocialGruposCamposTrabalhador.h"

namespace vero::documents::esocial::s2405 {

using namespace grupos;

namespace {

constexpr TTipoIni kTxt = TTipoIni::Texto;
constexpr TTipoIni kCod = TTipoIni::Codigo;
constexpr TTipoIni kInt = TTipoIni::Inteiro;
constexpr TTipoIni kData = TTipoIni::Data;

inline constexpr TDescricaoCampo<TIdeBenef> kIdeBenef[] = {
    ComIni(Linha<TIdeBenef>("cpfBenef", F::fcTexto, 11, 11, M, Membro<&TIdeBenef::cpfBenef>()), kTxt),
};

// Holds only the date: the personal data sits in a nested XML group and a separate INI section, so
// it has its own table.
inline constexpr TDescricaoCampo<TAlteracao> kAlteracao[] = {
    ComIni(Linha<TAlteracao>("dtAlteracao", F::fcData, 10, 10, M, Data<&TAlteracao::dtAlteracao>()), kData, "0"),
};

// A missing incFisMen reads "1", which is no code: yes.
using DB = TDadosBenef;
// A missing racaCor is taken as 1 and written as such, while a missing estCiv becomes 0, which
// GerarDados leaves out.
inline constexpr TDescricaoCampo<DB> kDadosBenef[] = {
    ComIni(Linha<DB>("nmBenefic", F::fcTexto, 70, 70, M, Membro<&DB::nmBenefic>()), kTxt),
    ComIni(Linha<DB>("sexo", F::fcTexto, 1, 1, M, Membro<&DB::sexo>()), kTxt),
    ComIni(Linha<DB>("racaCor", F::fcInteiro, 1, 1, M, Membro<&DB::racaCor>()), kInt, "1"),
    ComIni(Linha<DB>("estCiv", F::fcInteiro, 1, 1, O, Membro<&DB::estCiv>()), kInt, "0"),
    ComIni(Linha<DB>("incFisMen", F::fcTexto, 1, 1, M, Cod<&DB::incFisMen, SimNaoToStr, StrToSimNao>()), kCod, "1"),
};

inline constexpr TDescricaoCampo<TBrasil> kBrasilIni[] = {
    CampoIni<TBrasil>("tpLograd", kTxt, DaLinha(kEnderecoBrasil, "tpLograd")),
    CampoIni<TBrasil>("dscLograd", kTxt, DaLinha(kEnderecoBrasil, "dscLograd")),
    CampoIni<TBrasil>("nrLograd", kTxt, DaLinha(kEnderecoBrasil, "nrLograd")),
    CampoIni<TBrasil>("complemento", kTxt, DaLinha(kEnderecoBrasil, "complemento")),
    CampoIni<TBrasil>("bairro", kTxt, DaLinha(kEnderecoBrasil, "bairro")),
    CampoIni<TBrasil>("cep", kTxt, DaLinha(kEnderecoBrasil, "cep")),
    CampoIni<TBrasil>("codMunic", kInt, DaLinha(kEnderecoBrasil, "codMunic"), "0"),
    CampoIni<TBrasil>("uf", kTxt, DaLinha(kEnderecoBrasil, "uf")),
};

// paisResid is both the key that lets the reader use these rows and the field by which the writer
// chooses the address.
inline constexpr TDescricaoCampo<TExterior> kExteriorIni[] = {
    CampoIni<TExterior>("paisResid", kTxt, DaLinha(kEnderecoExterior, "paisResid")),
    CampoIni<TExterior>("dscLograd", kTxt, DaLinha(kEnderecoExterior, "dscLograd")),
    CampoIni<TExterior>("nrLograd", kTxt, DaLinha(kEnderecoExterior, "nrLograd")),
    CampoIni<TExterior>("complemento", kTxt, DaLinha(kEnderecoExterior, "complemento")),
    CampoIni<TExterior>("bairro", kTxt, DaLinha(kEnderecoExterior, "bairro")),
    CampoIni<TExterior>("nmCid", kTxt, DaLinha(kEnderecoExterior, "nmCid")),
    CampoIni<TExterior>("codPostal", kTxt, DaLinha(kEnderecoExterior, "codPostal")),
};

// nmDep is the list's stop key; incTrab is written under the tag incFisMen.
using DP = TDependenteCollectionItem;
// Without their keys depIRRF and incTrab are both converted from "S", and dtNascto from "0".
inline constexpr TDescricaoCampo<DP> kDependenteIni[] = {
    CampoIni<DP>("tpDep", kCod, DaLinha(kDependente, "tpDep")),
    CampoIni<DP>("dtNascto", kData, DaLinha(kDependente, "dtNascto"), "0"),
    CampoIni<DP>("cpfDep", kTxt, DaLinha(kDependente, "cpfDep")),
    CampoIni<DP>("sexoDep", kTxt, DaLinha(kDependente, "sexoDep")),
    CampoIni<DP>("depIRRF", kCod, DaLinha(kDependente, "depIRRF"), "S"),
    CampoIni<DP>("incTrab", kCod, DaLinha(kDependente, "incTrab"), "S"),
    CampoIni<DP>("descrDep", kTxt, DaLinha(kDependente, "descrDep")),
};

}  // namespace

// ideBenef is closed before alteracao opens, as the two are siblings; dadosBenef must be closed
// before alteracao, which encloses it.
void TEvtCdBenefAlt::GerarDados(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("ideBenef");
  GerarCampos(g, ideBenef, kIdeBenef);
  g.GerarGrupo("/ideBenef");

  g.GerarGrupo("alteracao");
  GerarCampos(g, alteracao, kAlteracao);
  const TDadosBenef &d = alteracao.dadosBenef;
  g.GerarGrupo("dadosBenef");
  GerarCampos(g, d, Trecho(kDadosBenef, "nmBenefic", "racaCor"));
  // Written apart from the run above because it has a range: 3 goes out, 0 or 6 does not. It must
  // stay between racaCor and incFisMen to keep the table's order.
  if (d.estCiv >= 1 && d.estCiv <= 5) GerarCampo(g, CampoDe(kDadosBenef, "estCiv"), d);
  GerarCampo(g, CampoDe(kDadosBenef, "incFisMen"), d);
  // A filled country selects the address abroad, even if the one in Brazil is filled in too.
  AGrupos.GerarEndereco(d.endereco, !d.endereco.exterior.paisResid.empty());
  AGrupos.GerarDependente(d.dependente, true);
  g.GerarGrupo("/dadosBenef");
  g.GerarGrupo("/alteracao");
}

void TEvtCdBenefAlt::LerDadosIni(const vero::rtl::TCustomIniFile &AIni) {
  LerCamposIni(AIni, "ideBenef", ideBenef, kIdeBenef);
  LerCamposIni(AIni, "alteracao", alteracao, kAlteracao);
  TDadosBenef &d = alteracao.dadosBenef;
  LerCamposIni(AIni, "dadosBenef", d, kDadosBenef);
  // dscLograd stands for the whole section: with only a cep in it, nothing is read and the address
  // keeps its earlier values.
  if (SecaoIniPresente(AIni, "brasil", "dscLograd")) LerCamposIni(AIni, "brasil", d.endereco.brasil, kBrasilIni);
  // Tests the same field that GerarDados looks at, so a section without a country cannot turn the
  // address into one abroad.
  if (SecaoIniPresente(AIni, "exterior", "paisResid"))
    LerCamposIni(AIni, "exterior", d.endereco.exterior, kExteriorIni);
  // The name arrives as the stop key and is set by hand, since kDependenteIni has no row for it.
  // The first numbered section without one ends the list.
  LerSecoesNumeradasIni(AIni, "dependente", 2, "nmDep", [&](const std::string &secao, const std::string &nome) {
    DP &p = d.dependente.New();
    p.nmDep = nome;
    LerCamposIni(AIni, secao, p, kDependenteIni);
  });
}

}  // namespace vero::documents::esocial::s2405
