/*
 * Writes the benefit-end event as the identification followed by the end group, and reads both
 * from INI sections of the same names through the same tables. No filter is used, so the rows
 * alone settle how an unfilled field is treated.
 */
#include "documents/esocial/vkesS2420.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"

namespace vero::documents::esocial::s2420 {

using namespace grupos;

namespace {

using IB = TIdeBeneficio;
inline constexpr TDescricaoCampo<IB> kIdeBeneficio[] = {
    ComIni(Linha<IB>("cpfBenef", F::fcTexto, 11, 11, M, Membro<&IB::cpfBenef>()), TTipoIni::Texto),
    ComIni(Linha<IB>("nrBeneficio", F::fcTexto, 20, 20, M, Membro<&IB::nrBeneficio>()), TTipoIni::Texto),
};

// Every reason is written, as text; the successor and the new CPF whenever
// they are filled.
using BT = TInfoBenTermino;
// The reason keeps its text form, so "03" stays "03"; the table of the same name in s2410 passes
// it through a number.
inline constexpr TDescricaoCampo<BT> kInfoBenTermino[] = {
    ComIni(Linha<BT>("dtTermBeneficio", F::fcData, 10, 10, M, Data<&BT::dtTermBeneficio>()), TTipoIni::Data, "0"),
    ComIni(Linha<BT>("mtvTermino", F::fcTexto, 2, 2, M, Cod<&BT::mtvTermino, MotCessBenefToStr, StrToMotCessBenef>()),
           TTipoIni::Codigo),
    ComIni(Linha<BT>("cnpjOrgaoSuc", F::fcTexto, 14, 14, O, Membro<&BT::cnpjOrgaoSuc>()), TTipoIni::Texto),
    ComIni(Linha<BT>("novoCPF", F::fcTexto, 11, 11, O, Membro<&BT::novoCPF>()), TTipoIni::Texto),
};

}  // namespace

// The reason is not tested before infoBenTermino is opened, so the group is there even with
// tmcbNenhum.
void TEvtCdBenTerm::GerarDados(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("ideBeneficio");
  GerarCampos(g, ideBeneficio, kIdeBeneficio);
  g.GerarGrupo("/ideBeneficio");
  g.GerarGrupo("infoBenTermino");
  GerarCampos(g, infoBenTermino, kInfoBenTermino);
  g.GerarGrupo("/infoBenTermino");
}

void TEvtCdBenTerm::LerDadosIni(const vero::rtl::TCustomIniFile &AIni) {
  LerCamposIni(AIni, "ideBeneficio", ideBeneficio, kIdeBeneficio);
  LerCamposIni(AIni, "infoBenTermino", infoBenTermino, kInfoBenTermino);
}

}  // namespace vero::documents::esocial::s2420
