/*
 * Writes and reads the data of the contributor's registration event: the validity period, the
 * registration fields, the contact, the software houses and the federative entity. The table-event
 * base calls GerarDadosTabela to write and LerDadosTabelaIni to read, and both work on infoContri
 * through the same field tables. The groups nested inside infoCadastro in the XML are separate
 * sections in the INI form. Layout version, registration kind and contributor kind decide which
 * fields and groups are written.
 */
#include "documents/reinf/events/vknReinfR1000.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/reinf/VozuReinf.h"
#include "documents/reinf/events/vknReinfCampos.h"

namespace vero::documents::reinf::r1000 {

namespace {

using namespace campos;

// The rows stand in the order their elements are written. Those wrapped in Desde belong to layouts
// from v2_01_01 on and need the version passed in the context to be left out of earlier ones.
inline constexpr TDescricaoCampo<TInfoCadastro> kInfoCadastro[] = {
    Linha<TInfoCadastro>("classTrib", F::fcTexto, 2, 2, M,
                         Codigo<&TInfoCadastro::classTrib, ClassTribReinfToStr, StrToClassTribReinf>(), I::Codigo,
                         "00"),
    Linha<TInfoCadastro>(
        "indEscrituracao", F::fcTexto, 1, 1, M,
        Codigo<&TInfoCadastro::indEscrituracao, IndEscrituracaoReinfToStr, StrToIndEscrituracaoReinf>(), I::Codigo,
        "0"),
    Linha<TInfoCadastro>(
        "indDesoneracao", F::fcTexto, 1, 1, M,
        Codigo<&TInfoCadastro::indDesoneracao, IndDesoneracaoReinfToStr, StrToIndDesoneracaoReinf>(), I::Codigo,
        "0"),
    Linha<TInfoCadastro>("indAcordoIsenMulta", F::fcTexto, 1, 1, M,
                         Codigo<&TInfoCadastro::indAcordoIsenMulta, IndAcordoIsenMultaReinfToStr,
                                StrToIndAcordoIsenMultaReinf>(),
                         I::Codigo, "0"),
    // Written only for a CNPJ contributor (GerarInfoCadastro).
    Linha<TInfoCadastro>("indSitPJ", F::fcTexto, 1, 1, O,
                         Codigo<&TInfoCadastro::indSitPJ, IndSitPJReinfToStr, StrToIndSitPJReinf>(), I::Codigo, "0"),
    Desde(TVersaoReinf::v2_01_01,
          Linha<TInfoCadastro>("indUniao", F::fcTexto, 1, 1, O, Membro<&TInfoCadastro::indUniao>())),
    Desde(TVersaoReinf::v2_01_01, Linha<TInfoCadastro>("dtTransfFinsLucr", F::fcData, 10, 10, O,
                                                       Data<&TInfoCadastro::dtTransfFinsLucr>(), I::Data, "0")),
    Desde(TVersaoReinf::v2_01_01,
          Linha<TInfoCadastro>("dtObito", F::fcData, 10, 10, O, Data<&TInfoCadastro::dtObito>(), I::Data, "0")),
    Desde(TVersaoReinf::v2_01_01,
          Linha<TInfoCadastro>("indPertIRRF", F::fcTexto, 0, 1, O, Membro<&TInfoCadastro::indPertIRRF>())),
};

inline constexpr TDescricaoCampo<TContato> kContato[] = {
    Linha<TContato>("nmCtt", F::fcTexto, 1, 70, M, Membro<&TContato::nmCtt>()),
    Linha<TContato>("cpfCtt", F::fcTexto, 11, 11, M, Membro<&TContato::cpfCtt>()),
    Linha<TContato>("foneFixo", F::fcTexto, 1, 13, O, Membro<&TContato::foneFixo>()),
    Linha<TContato>("foneCel", F::fcTexto, 1, 13, O, Membro<&TContato::foneCel>()),
    Linha<TContato>("email", F::fcTexto, 1, 60, O, Membro<&TContato::email>()),
};

using TSoft = TSoftwareHouseCollectionItem;
inline constexpr TDescricaoCampo<TSoft> kSoftHouse[] = {
    Linha<TSoft>("cnpjSoftHouse", F::fcTexto, 14, 14, M, Membro<&TSoft::cnpjSoftHouse>()),
    Linha<TSoft>("nmRazao", F::fcTexto, 1, 100, M, Membro<&TSoft::nmRazao>()),
    Linha<TSoft>("nmCont", F::fcTexto, 1, 70, M, Membro<&TSoft::nmCont>()),
    Linha<TSoft>("telefone", F::fcTexto, 1, 13, O, Membro<&TSoft::telefone>()),
    Linha<TSoft>("email", F::fcTexto, 1, 60, O, Membro<&TSoft::email>()),
};
// 99 is the highest number two digits can hold, so the limit and the section numbering end
// together.
constexpr int cLimiteSoftHouse = 99;
constexpr int cDigitosSoftHouse = 2;

inline constexpr TDescricaoCampo<TInfoEFR> kInfoEFR[] = {
    Linha<TInfoEFR>("ideEFR", F::fcTexto, 1, 1, M, Codigo<&TInfoEFR::ideEFR, SimNaoReinfToStr, StrToSimNaoReinf>(),
                    I::Codigo),
    Linha<TInfoEFR>("cnpjEFR", F::fcTexto, 14, 14, O, Membro<&TInfoEFR::cnpjEFR>()),
};

}  // namespace

void TevtInfoContri::GerarDadosTabela() {
  GerarIdePeriodo(infoContri.idePeriodo, "idePeriodo");
  // An exclusion identifies the registration by its period alone and carries no data.
  if (ModoLancamento != TModoLancamentoReinf::mlExclusao) GerarInfoCadastro();
}

void TevtInfoContri::GerarInfoCadastro() {
  const TInfoCadastro& info = infoContri.infoCadastro.Get();
  TGerador& g = Gerador();
  const bool cnpj = ideContri.tpInsc == TtpInscReinf::c1;
  TContextoCampos contexto;
  // The event's layout becomes a number by the same conversion as the rows' minimum version, so
  // the two can be compared. Under v1_03_00 the value is below that of v2_01_01, and indUniao,
  // dtTransfFinsLucr, dtObito and indPertIRRF are left out.
  contexto.Versao = Desde(VersaoDF);
  g.GerarGrupo("infoCadastro");
  // The filter turns down one row only: with a tpInsc other than c1, indSitPJ is skipped whatever
  // its value, and the other rows still follow their own rules.
  GerarCampos(g, info, kInfoCadastro, contexto,
              [cnpj](const TDescricaoCampo<TInfoCadastro>& c) { return cnpj || c.Tag != "indSitPJ"; });
  GerarContato(info.contato);
  GerarSoftwareHouse(info.softHouse);
  GerarInfoEFR(info.infoEFR);
  g.GerarGrupo("/infoCadastro");
}

// The group is written even for an empty contact; nmCtt and cpfCtt then come out as empty elements
// with alerts.
void TevtInfoContri::GerarContato(const TContato& AContato) {
  Gerador().GerarGrupo("contato");
  GerarCampos(Gerador(), AContato, kContato);
  Gerador().GerarGrupo("/contato");
}

void TevtInfoContri::GerarSoftwareHouse(const TSoftwareHouseCollection& ALista) {
  GerarListaReinf(*this, "softHouse", ALista.Count(), cLimiteSoftHouse, "Lista de Software House",
                  [&](int i) { GerarCampos(Gerador(), *ALista.GetItem(i), kSoftHouse); });
}

// Only a public body writes the federative entity it answers to.
void TevtInfoContri::GerarInfoEFR(const TInfoEFR& AInfo) {
  // The contributor kind comes from the configuration, not from the event's ideContri. Code that
  // fills the model without an INI text must set Informado itself, or the group is left out.
  if (TipoContribuinteConfigurado() != TContribuinte::tcOrgaoPublico || !AInfo.Informado) return;
  Gerador().GerarGrupo("infoEFR");
  GerarCampos(Gerador(), AInfo, kInfoEFR);
  Gerador().GerarGrupo("/infoEFR");
}

void TevtInfoContri::LerDadosTabelaIni(const vero::rtl::TCustomIniFile& AIni, bool ADados) {
  LerCamposIni(AIni, "idePeriodo", infoContri.idePeriodo, kIdePeriodo);
  // Without data only the period is read, and infoCadastro is left as it was.
  if (!ADados) return;
  TInfoCadastro& info = infoContri.infoCadastro.Get();
  LerCamposIni(AIni, "infoCadastro", info, kInfoCadastro);
  LerCamposIni(AIni, "contato", info.contato, kContato);
  // Reads softHouse01, softHouse02 and so on, and stops at the first number without a section.
  LerListaIni(AIni, "softHouse", cDigitosSoftHouse, "cnpjSoftHouse",
              [&](const std::string& secao) { LerCamposIni(AIni, secao, *info.softHouse.New(), kSoftHouse); });
  // ideEFR starts as cS, so its value cannot tell whether the group was given; the presence of the
  // key decides, and the flag keeps the answer for GerarInfoEFR.
  if (SecaoIniPresente(AIni, "infoEFR", "ideEFR")) {
    LerCamposIni(AIni, "infoEFR", info.infoEFR, kInfoEFR);
    info.infoEFR.Informado = true;
  }
}

}  // namespace vero::documents::reinf::r1000
