/*
 * Writes a cession as XML groups and fills it from an INI file. The infoCessao group can hold the
 * start, the end or both, and a part is written only if it exists and its date is above zero. The
 * start and end tables serve both directions, so the element names double as INI keys.
 */
#include "documents/esocial/vkesS2231.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"

namespace vero::documents::esocial::s2231 {

using namespace grupos;

namespace {

inline constexpr TDescricaoCampo<TIdeVinculo> kIdeVinculoIni[] = {
    CampoIni<TIdeVinculo>("cpfTrab", TTipoIni::Texto, Membro<&TIdeVinculo::cpfTrab>()),
    CampoIni<TIdeVinculo>("matricula", TTipoIni::Texto, Membro<&TIdeVinculo::matricula>()),
};

using IC = TIniCessao;
// The fallback "S" for respRemun agrees with the member's initial value, so a missing key and an
// untouched part mean the same.
inline constexpr TDescricaoCampo<IC> kIniCessao[] = {
    ComIni(Linha<IC>("dtIniCessao", F::fcData, 10, 10, M, Data<&IC::dtIniCessao>()), TTipoIni::Data, "0"),
    ComIni(Linha<IC>("cnpjCess", F::fcTexto, 14, 14, M, Membro<&IC::cnpjCess>()), TTipoIni::Texto, "00"),
    ComIni(Linha<IC>("respRemun", F::fcTexto, 1, 1, M, Cod<&IC::respRemun, SimNaoToStr, StrToSimNao>()),
           TTipoIni::Codigo, "S"),
};

using FC = TFimCessao;
inline constexpr TDescricaoCampo<FC> kFimCessao[] = {
    ComIni(Linha<FC>("dtTermCessao", F::fcData, 10, 10, M, Data<&FC::dtTermCessao>()), TTipoIni::Data, "0"),
};

}  // namespace

void TEvtCessao::GerarDados(TGruposeSocial &AGrupos) {
  AGrupos.GerarIdeVinculoNaoObrig(ideVinculo);
  GerarInfoCessao(AGrupos);
}

void TEvtCessao::GerarInfoCessao(TGruposeSocial &AGrupos) {
  // Written in every case, empty when neither part has a date.
  AGrupos.Gerador().GerarGrupo("infoCessao");
  // The start goes before the end, and each call decides for itself whether to write.
  GerarIniCessao(AGrupos);
  GerarFimCessao(AGrupos);
  AGrupos.Gerador().GerarGrupo("/infoCessao");
}

void TEvtCessao::GerarIniCessao(TGruposeSocial &AGrupos) {
  // IniCessaoInst() has to be asked first: iniCessao() makes the part on first use, so reading the
  // date at once would create what is being tested for.
  if (!infoCessao.IniCessaoInst() || infoCessao.iniCessao().dtIniCessao <= 0) return;
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("iniCessao");
  // as_const selects the read-only accessor, which fits a writer that must not change the event.
  GerarCampos(g, std::as_const(infoCessao).iniCessao(), kIniCessao);
  g.GerarGrupo("/iniCessao");
}

void TEvtCessao::GerarFimCessao(TGruposeSocial &AGrupos) {
  // The date test matters as much as the first one, because the INI reading makes this part even
  // when the file has no fimCessao section.
  if (!infoCessao.FimCessaoInst() || infoCessao.fimCessao().dtTermCessao <= 0) return;
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("fimCessao");
  GerarCampos(g, std::as_const(infoCessao).fimCessao(), kFimCessao);
  g.GerarGrupo("/fimCessao");
}

void TEvtCessao::LerDadosIni(const vero::rtl::TCustomIniFile &AIni) {
  LerCamposIni(AIni, "ideVinculo", ideVinculo, kIdeVinculoIni);
  // iniCessao() is called only when the key is there, so without it IniCessaoInst() stays false
  // after a load into a new event.
  if (SecaoIniPresente(AIni, "iniCessao", "dtIniCessao"))
    LerCamposIni(AIni, "iniCessao", infoCessao.iniCessao(), kIniCessao);
  // The end is always read: without its date it is not written.
  LerCamposIni(AIni, "fimCessao", infoCessao.fimCessao(), kFimCessao);
}

}  // namespace vero::documents::esocial::s2231
