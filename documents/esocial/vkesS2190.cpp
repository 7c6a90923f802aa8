/*
 * Writes a worker's preliminary registration as XML and fills it from INI text through the same
 * two tables. GerarInfoRegPrelim decides what goes out: the fixed run of fields first, then the
 * activity and the contract group when the model holds them. LerDadosIni makes no such choice and
 * passes both sections on with their full tables.
 */
#include "documents/esocial/vkesS2190.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"

namespace vero::documents::esocial::s2190 {

using namespace grupos;

namespace {

using RP = TInfoRegPrelim;
inline constexpr TDescricaoCampo<RP> kInfoRegPrelim[] = {
    ComIni(Linha<RP>("cpfTrab", F::fcTexto, 11, 11, M, Membro<&RP::cpfTrab>()), TTipoIni::Texto),
    ComIni(Linha<RP>("dtNascto", F::fcData, 10, 10, M, Data<&RP::dtNascto>()), TTipoIni::Data, "0"),
    ComIni(Linha<RP>("dtAdm", F::fcData, 10, 10, M, Data<&RP::dtAdm>()), TTipoIni::Data, "0"),
    ComIni(Linha<RP>("matricula", F::fcTexto, 1, 30, M, Membro<&RP::matricula>()), TTipoIni::Texto),
    ComIni(Linha<RP>("codCateg", F::fcInteiro, 1, 3, M, Membro<&RP::codCateg>()), TTipoIni::Inteiro, "0"),
    ComIni(Linha<RP>("natAtividade", F::fcTexto, 1, 1, M, Cod<&RP::natAtividade, NatAtividadeToStr, StrToNatAtividade>()),
           TTipoIni::Codigo, "1"),
};
// Taken by position: counting from 0, cpfTrab is row 0, codCateg row 4 and natAtividade row 5. A
// row put in ahead of it would shift another field into its place without a compile error.
constexpr const TDescricaoCampo<RP> &kNatAtividade = kInfoRegPrelim[5];

using CT = TinfoRegCTPS;
inline constexpr TDescricaoCampo<CT> kInfoRegCTPS[] = {
    ComIni(Linha<CT>("CBOCargo", F::fcTexto, 6, 6, M, Membro<&CT::CBOCargo>()), TTipoIni::Texto),
    ComIni(Linha<CT>("vrSalFx", F::fcDecimal2, 1, 14, M, Membro<&CT::vrSalFx>()), TTipoIni::Numero, "0"),
    ComIni(Linha<CT>("undSalFixo", F::fcTexto, 1, 1, M, Cod<&CT::undSalFixo, UndSalFixoToStr, StrToUndSalFixo>()),
           TTipoIni::Codigo, "1"),
    ComIni(Linha<CT>("tpContr", F::fcTexto, 1, 1, M, Cod<&CT::tpContr, TpContrToStr, StrToTpContr>()),
           TTipoIni::Codigo, "1"),
    ComIni(Linha<CT>("dtTerm", F::fcData, 10, 10, O, Data<&CT::dtTerm>()), TTipoIni::Data, "0"),
};

}  // namespace

void TEvtAdmPrelim::GerarInfoRegPrelim(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  const TInfoRegPrelim &r = infoRegPrelim;
  g.GerarGrupo("infoRegPrelim");
  // Stops at codCateg because natAtividade, the next row, has a condition of its own.
  GerarCampos(g, r, Trecho(kInfoRegPrelim, "cpfTrab", "codCateg"));
  if (r.natAtividade != tpNatAtividade::navNaoInformada) GerarCampo(g, kNatAtividade, r);
  // CBOCargo alone decides for the whole group: with it empty, a salary or contract type in
  // infoRegCTPS is not written.
  if (!r.infoRegCTPS.CBOCargo.empty()) {
    g.GerarGrupo("infoRegCTPS");
    GerarCampos(g, r.infoRegCTPS, kInfoRegCTPS);
    g.GerarGrupo("/infoRegCTPS");
  }
  g.GerarGrupo("/infoRegPrelim");
}

void TEvtAdmPrelim::LerDadosIni(const vero::rtl::TCustomIniFile &AIni) {
  LerCamposIni(AIni, "infoRegPrelim", infoRegPrelim, kInfoRegPrelim);
  LerCamposIni(AIni, "infoRegCTPS", infoRegPrelim.infoRegCTPS, kInfoRegCTPS);
}

}  // namespace vero::documents::esocial::s2190
