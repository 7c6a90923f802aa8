#include "documents/esocial/eSocialS1000.h"

#include <initializer_list>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"

namespace vero::documents::esocial::s1000 {

using namespace grupos;
using namespace tabela;

namespace {

// A row the layout dropped from the given version on.
template <typename G>
constexpr TDescricaoCampo<G> Ate(TDescricaoCampo<G> c, TVersaoeSocial limite) {
  c.VersaoLimite = Desde(limite);
  return c;
}

using C = TInfoCadastro;

inline constexpr TDescricaoCampo<C> kInfoCadastro[] = {
    ComIni(Linha<C>("classTrib", F::fcTexto, 2, 2, M, Cod<&C::classTrib, ClassTribToStr, StrToClassTrib>()), kCod,
           "00"),
    ComIni(Linha<C>("indCoop", F::fcTexto, 1, 1, O, Cod<&C::indCoop, IndCoopToStr, StrToIndCoop>()), kCod, "0"),
    ComIni(Linha<C>("indConstr", F::fcTexto, 1, 1, O, Cod<&C::indConstr, IndConstrToStr, StrToIndConstr>()), kCod,
           "0"),
    ComIni(Linha<C>("indDesFolha", F::fcTexto, 1, 1, M, Cod<&C::indDesFolha, IndDesFolhaToStr, StrToIndDesFolha>()),
           kCod, "0"),
    ComIni(Linha<C>("indOpcCP", F::fcTexto, 1, 1, O, Cod<&C::indOpcCP, IndOpcCPToStr, StrToIndOpcCP>()), kCod, "0"),
    ComIni(Linha<C>("indPorte", F::fcTexto, 1, 1, O, Cod<&C::indPorte, SimNaoToStr, StrToSimNao>()), kCod, "S"),
    ComIni(Linha<C>("indOptRegEletron", F::fcTexto, 1, 1, M,
                    Cod<&C::indOptRegEletron, IndOptRegEletronToStr, StrToIndOptRegEletron>()),
           kCod, "0"),
    ComIni(Linha<C>("cnpjEFR", F::fcTexto, 14, 14, O, Membro<&C::cnpjEFR>()), TTipoIni::Texto),
    // No key fills the transition date.
    Linha<C>("dtTrans11096", F::fcData, 10, 10, O, Data<&C::dtTrans11096>()),
    ComIni(Ate(Linha<C>("indTribFolhaPisCofins", F::fcTexto, 0, 1, O,
                        Cod<&C::indTribFolhaPisCofins, SimNaoFacultativoToStr, StrToSimNaoFacultativo>(),
                        Desde(TVersaoeSocial::veS01_01_00)),
               TVersaoeSocial::veS01_03_00),
           kCod),
    ComIni(Linha<C>("indTribFolhaPisPasep", F::fcTexto, 0, 1, O,
                    Cod<&C::indTribFolhaPisPasep, SimNaoFacultativoToStr, StrToSimNaoFacultativo>(),
                    Desde(TVersaoeSocial::veS01_03_00)),
           kCod),
    ComIni(Linha<C>("indPertIRRF", F::fcTexto, 0, 1, O,
                    Cod<&C::indPertIRRF, SimNaoFacultativoToStr, StrToSimNaoFacultativo>(),
                    Desde(TVersaoeSocial::veS01_03_00)),
           kCod),
};

using DI = TDadosIsencao;
constexpr TTipoIni kDat = TTipoIni::Data;

inline constexpr TDescricaoCampo<DI> kDadosIsencao[] = {
    ComIni(Linha<DI>("ideMinLei", F::fcTexto, 1, 70, M, Membro<&DI::ideMinLei>()), kTxt),
    ComIni(Linha<DI>("nrCertif", F::fcTexto, 1, 40, M, Membro<&DI::nrCertif>()), kTxt),
    ComIni(Linha<DI>("dtEmisCertif", F::fcData, 10, 10, M, Data<&DI::dtEmisCertif>()), kDat, "0"),
    ComIni(Linha<DI>("dtVencCertif", F::fcData, 10, 10, M, Data<&DI::dtVencCertif>()), kDat, "0"),
    ComIni(Linha<DI>("nrProtRenov", F::fcTexto, 0, 40, O, Membro<&DI::nrProtRenov>()), kTxt),
    ComIni(Linha<DI>("dtProtRenov", F::fcData, 10, 10, O, Data<&DI::dtProtRenov>()), kDat, "0"),
    ComIni(Linha<DI>("dtDou", F::fcData, 10, 10, O, Data<&DI::dtDou>()), kDat, "0"),
    ComIni(Linha<DI>("pagDou", F::fcTexto, 1, 5, O, Membro<&DI::pagDou>()), kTxt),
};

using OI = TInfoOrgInternacional;
inline constexpr TDescricaoCampo<OI> kInfoOrgInternacional[] = {
    ComIni(Linha<OI>("indAcordoIsenMulta", F::fcTexto, 1, 1, M,
                     Cod<&OI::indAcordoIsenMulta, IndAcordoIsenMultaToStr, StrToIndAcordoIsenMulta>()),
           kCod, "0"),
};

bool ClassTribEm(tpClassTrib AValor, std::initializer_list<tpClassTrib> ALista) {
  for (tpClassTrib c : ALista)
    if (c == AValor) return true;
  return false;
}

}  // namespace

void TevtInfoEmpregador::GerarIdentificacao(TGruposeSocial& AGrupos) {
  AGrupos.GerarIdePeriodo(infoEmpregador.idePeriodo, "idePeriodo");
}

void TevtInfoEmpregador::GerarDados(TGruposeSocial& AGrupos) {
  // Events sent by the courts' application carry no registration from
  // layout S-1.2 on.
  const bool semCadastro = VersaoDF >= TVersaoeSocial::veS01_02_00 &&
                           infoEmpregador.infoCadastro().classTrib == tpClassTrib::ct00 &&
                           ProcEmiESocialToStr(ideEvento.procEmi) == "8";
  if (!semCadastro) GerarInfoCadastro(AGrupos);
}

void TevtInfoEmpregador::GerarInfoCadastro(TGruposeSocial& AGrupos) {
  TGerador& g = AGrupos.Gerador();
  const TInfoCadastro& ic = infoEmpregador.infoCadastro();
  const bool cnpj = ideEmpregador.tpInsc == tpTpInsc::tiCNPJ;
  g.GerarGrupo("infoCadastro");
  const TContextoCampos contexto{.Versao = Desde(VersaoDF)};
  GerarCampos(g, ic, kInfoCadastro, contexto, [&](const TDescricaoCampo<C>& c) {
    const std::string_view t = c.Tag;
    if (t == "indCoop" || t == "indConstr") return cnpj;
    if (t == "indOpcCP")
      return ClassTribEm(ic.classTrib, {tpClassTrib::ct07, tpClassTrib::ct08, tpClassTrib::ct21}) &&
             ic.indOpcCP != tpIndOpcCP::icpNenhum;
    if (t == "indPorte")
      return !ClassTribEm(ic.classTrib, {tpClassTrib::ct21, tpClassTrib::ct22}) && ic.indPorte == tpSimNao::tpSim;
    if (t == "indTribFolhaPisCofins") return ic.indTribFolhaPisCofins == tpSimNaoFacultativo::snfSim;
    if (t == "indTribFolhaPisPasep") return ic.indTribFolhaPisPasep == tpSimNaoFacultativo::snfSim;
    return true;
  });
  GerarDadosIsencao(AGrupos);
  GerarInfoOrgInternacional(AGrupos);
  g.GerarGrupo("/infoCadastro");
}

void TevtInfoEmpregador::GerarDadosIsencao(TGruposeSocial& AGrupos) {
  const TInfoCadastro& ic = infoEmpregador.infoCadastro();
  if (!ic.dadosIsencaoInst()) return;
  GerarGrupoCampos(AGrupos, "dadosIsencao", ic.dadosIsencao(), kDadosIsencao);
}

void TevtInfoEmpregador::GerarInfoOrgInternacional(TGruposeSocial& AGrupos) {
  const TInfoCadastro& ic = infoEmpregador.infoCadastro();
  if (!ic.infoOrgInternacionalInst()) return;
  GerarGrupoCampos(AGrupos, "infoOrgInternacional", ic.infoOrgInternacional(), kInfoOrgInternacional);
}

void TevtInfoEmpregador::LerIdentificacaoIni(const vero::rtl::TCustomIniFile& AIni) {
  LerCamposIni(AIni, "idePeriodo", infoEmpregador.idePeriodo, kIdePeriodoIni);
}

void TevtInfoEmpregador::LerDadosIni(const vero::rtl::TCustomIniFile& AIni) {
  TInfoCadastro& ic = infoEmpregador.infoCadastro();
  LerCamposIni(AIni, "infoCadastro", ic, kInfoCadastro);
  if (SecaoIniPresente(AIni, "dadosIsencao", "ideMinLei"))
    LerCamposIni(AIni, "dadosIsencao", ic.dadosIsencao(), kDadosIsencao);
  if (SecaoIniPresente(AIni, "infoOrgInternacional", "indAcordoIsenMulta"))
    LerCamposIni(AIni, "infoOrgInternacional", ic.infoOrgInternacional(), kInfoOrgInternacional);
}

}  // namespace vero::documents::esocial::s1000
