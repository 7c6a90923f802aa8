/*
 * Writes the beneficiary group of the event and fills the same beneficiario member from an INI
 * document. kBeneficiario serves both directions, whereas the address and dependant tables only
 * read, through the accessors of the shared XML rows. GerarDados emits person, address and
 * dependants in that order. LerDadosIni loads the person, both addresses and the dependants, and
 * leaves the choice between the addresses to the writer.
 */
#include "documents/esocial/vkesS2400.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"
#include "documents/esocial/eSocialGruposCamposTrabalhador.h"

namespace vero::documents::esocial::s2400 {

using namespace grupos;

namespace {

constexpr TTipoIni kTxt = TTipoIni::Texto;
constexpr TTipoIni kCod = TTipoIni::Codigo;
constexpr TTipoIni kInt = TTipoIni::Inteiro;
// Dates in the INI document's own dd/mm/yyyy; anything else is no date.
constexpr TTipoIni kDataIni = TTipoIni::DataOuZero;

// The illness flag's key is "incFiscMen" here, "incFisMen" for the
// dependants.
using BE = TBeneficiario;
// Row order is XML order, and GerarDados takes two runs of it by first and last name, with estCiv
// tested in between. A new row inside a run is written without further change; one directly beside
// estCiv falls outside both runs.
inline constexpr TDescricaoCampo<BE> kBeneficiario[] = {
    ComIni(Linha<BE>("cpfBenef", F::fcTexto, 11, 11, M, Membro<&BE::cpfBenef>()), kTxt),
    ComIni(Linha<BE>("nmBenefic", F::fcTexto, 70, 70, M, Membro<&BE::nmBenefic>()), kTxt),
    ComIni(Linha<BE>("dtNascto", F::fcData, 10, 10, M, Data<&BE::dtNascto>()), kDataIni),
    ComIni(Linha<BE>("dtInicio", F::fcData, 10, 10, M, Data<&BE::dtInicio>()), kDataIni),
    ComIni(Linha<BE>("sexo", F::fcTexto, 0, 1, M, Membro<&BE::sexo>()), kTxt),
    ComIni(Linha<BE>("racaCor", F::fcInteiro, 1, 1, M, Membro<&BE::racaCor>()), kInt, "0"),
    ComIni(Linha<BE>("estCiv", F::fcInteiro, 1, 1, O, Membro<&BE::estCiv>()), kInt, "0"),
    ComIni(Linha<BE>("incFisMen", F::fcTexto, 1, 1, M, Cod<&BE::incFisMen, SimNaoToStr, StrToSimNao>()), kCod, {},
           "incFiscMen"),
    ComIni(Linha<BE>("dtIncFisMen", F::fcData, 0, 10, O, Data<&BE::dtIncFisMen>()), kDataIni),
};

// nrLograd and cep are read as text, which keeps a number such as "12A" or a leading zero;
// codMunic is an integer, 0 if missing.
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

// paisResid counts beyond its own element: GerarDados takes a filled one as the sign of an address
// abroad.
inline constexpr TDescricaoCampo<TExterior> kExteriorIni[] = {
    CampoIni<TExterior>("paisResid", kTxt, DaLinha(kEnderecoExterior, "paisResid")),
    CampoIni<TExterior>("dscLograd", kTxt, DaLinha(kEnderecoExterior, "dscLograd")),
    CampoIni<TExterior>("nrLograd", kTxt, DaLinha(kEnderecoExterior, "nrLograd")),
    CampoIni<TExterior>("complemento", kTxt, DaLinha(kEnderecoExterior, "complemento")),
    CampoIni<TExterior>("bairro", kTxt, DaLinha(kEnderecoExterior, "bairro")),
    CampoIni<TExterior>("nmCid", kTxt, DaLinha(kEnderecoExterior, "nmCid")),
    CampoIni<TExterior>("codPostal", kTxt, DaLinha(kEnderecoExterior, "codPostal")),
};

// nmDep is the list's stop key: the reader sets it from there.
using DP = TDependenteCollectionItem;
// An unreadable dtNascto leaves the dependant without a birth date; the dependant is still added.
inline constexpr TDescricaoCampo<DP> kDependenteIni[] = {
    CampoIni<DP>("tpDep", kCod, DaLinha(kDependente, "tpDep")),
    CampoIni<DP>("dtNascto", kDataIni, DaLinha(kDependente, "dtNascto")),
    CampoIni<DP>("cpfDep", kTxt, DaLinha(kDependente, "cpfDep")),
    CampoIni<DP>("sexoDep", kTxt, DaLinha(kDependente, "sexoDep")),
    CampoIni<DP>("depIRRF", kCod, DaLinha(kDependente, "depIRRF")),
    CampoIni<DP>("incFisMen", kCod, DaLinha(kDependente, "incFisMen")),
    CampoIni<DP>("descrDep", kTxt, DaLinha(kDependente, "descrDep")),
};

}  // namespace

void TEvtCdBenefIn::GerarDados(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  const TBeneficiario &b = beneficiario;
  g.GerarGrupo("beneficiario");
  GerarCampos(g, b, Trecho(kBeneficiario, "cpfBenef", "racaCor"));
  // Only 1 to 5 are written. A missing key reads as 0 and leaves the element out, as a 6 would.
  if (b.estCiv >= 1 && b.estCiv <= 5) GerarCampo(g, CampoDe(kBeneficiario, "estCiv"), b);
  GerarCampos(g, b, Trecho(kBeneficiario, "incFisMen", "dtIncFisMen"));
  // Only the country is looked at: if both addresses are filled in, the one abroad wins.
  AGrupos.GerarEndereco(b.endereco, !b.endereco.exterior.paisResid.empty());
  AGrupos.GerarDependente(b.dependente, true);
  g.GerarGrupo("/beneficiario");
}

void TEvtCdBenefIn::LerDadosIni(const vero::rtl::TCustomIniFile &AIni) {
  TBeneficiario &b = beneficiario;
  LerCamposIni(AIni, "beneficiario", b, kBeneficiario);
  // Both addresses are read; the country decides which one is written.
  LerCamposIni(AIni, "enderecoBrasil", b.endereco.brasil, kBrasilIni);
  // If this section is missing, paisResid stays empty in a new event and the address in Brazil is
  // used.
  LerCamposIni(AIni, "enderecoExterior", b.endereco.exterior, kExteriorIni);
  // Reads dependente01, dependente02 and so on, up to the first without nmDep; later numbers are
  // not reached.
  LerSecoesNumeradasIni(AIni, "dependente", 2, "nmDep", [&](const std::string &secao, const std::string &nome) {
    DP &d = b.dependente.New();
    d.nmDep = nome;
    LerCamposIni(AIni, secao, d, kDependenteIni);
  });
}

}  // namespace vero::documents::esocial::s2400
