/*
 * Builds the cancellation text in the generator, one group after another, from the model it is
 * bound to. The flag A picks between the request and the full document: the request drops the
 * version, the Id, the issuer's fields, the total's fields and the signature, while the groups
 * ide, emit, dest and total are still opened and closed. Problems are collected as alerts and
 * don't stop the writing. Text options come from Gerador().Opcoes(), while fOpcoes holds the
 * choices on address number and signature.
 */
#include "documents/sat/vknCFeCancW.h"

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/ValidadoresDFe.h"
#include "documents/core/dfe/vknUtil.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/sat/CFeCampos.h"
#include "documents/sat/vknCFeW.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::sat {

namespace {

using F = vero::documents::TFormatoCampo;

using vero::documents::CampoDe;
using vero::documents::GerarCampo;
using vero::documents::GerarCampos;
using vero::documents::GerarCampoValor;
using vero::documents::TDescricaoCampo;
using vero::documents::Trecho;
using namespace campos;

// The filter of the request: it leaves out what the device fills in.
auto Parte(bool ApenasTagsAplicacao) {
  // The flag is captured by value, so the filter stays valid after this function returns; with the
  // flag false it lets every field through.
  return [ApenasTagsAplicacao](const auto& c) { return !ApenasTagsAplicacao || !PreenchidoPeloSATCanc(c.ID); };
}

}  // namespace

TCFeCancW::TCFeCancW(TCFeCanc& ACFeCanc) : fCFeCanc(ACFeCanc) {
  fGerador.SetTagsForaDoNivel("|?xml version|CFe xmlns|infCFe versao|obsCont|obsFisco|");
}

bool TCFeCancW::GerarXml(bool A) {
  auto& g = fGerador;
  auto& c = fCFeCanc;
  g.LayoutArquivoTXT().Clear();
  // Set outright rather than appended, so a second call starts from a fresh text.
  g.SetArquivoFormatoXML(std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") +
                         (g.Opcoes().IdentarXML ? "\r\n" : ""));
  g.SetArquivoFormatoTXT("");

  g.GerarGrupo("CFeCanc");
  std::string abertura = "infCFe";
  if (!A) {
    // FormatFloat may give a decimal comma, while the attribute takes a point: version 0.07 must
    // not go out as 0,07.
    abertura +=
        " versao=\"" +
        vero::rtl::StringReplace(vero::rtl::FormatFloat("0.00", c.infCFe.versao), ",", ".", vero::rtl::rfReplaceAll) +
        "\" ";
    // The Id the device's signature refers to, as "#CFe" + key.
    abertura += " Id=\"" + IdCFe(c.infCFe.ID) + "\" ";
  }
  abertura += " chCanc=\"" + c.infCFe.chCanc + "\"";
  g.GerarGrupo(abertura);

  if (!A) GerarCampos(g, c.infCFe, kInfCFeCanc);

  const auto& ide = c.ide;
  g.GerarGrupo("ide", "B01");
  if (!A) {
    constexpr const TDescricaoCampo<canc::Tide>& cUF = CampoDe(kIdeCanc, "cUF");
    GerarCampo(g, cUF, ide);
    if (!vero::documents::CodigoUFValido(ide.cUF)) g.AdicionarAlerta(cUF.ID, cUF.Tag, "", "Conteúdo inválido");
    // The code as a zero-padded text.
    TDescricaoCampo<canc::Tide> cNF = CampoDe(kIdeCanc, "cNF");
    // The copy is changed, not the shared table: a cNF of 42 goes out as 000042.
    cNF.Formato = F::fcTexto;
    GerarCampoValor(g, cNF, vero::documents::vknUtil::PreencherZerosEsquerda(ide.cNF, 6));
  }
  GerarCampos(g, ide, Trecho(kIdeCanc, "mod", "cDV"), {}, Parte(A));
  g.GerarCampoCNPJCPF("B10", "B10", ide.CNPJ, true, true);
  GerarCampos(g, ide, Trecho(kIdeCanc, "signAC", "numeroCaixa"), {}, Parte(A));
  g.GerarGrupo("/ide");

  g.GerarGrupo("emit", "C01");
  if (!A) {
    const auto& e = c.Emit;
    g.GerarCampoCNPJCPF("C02", "C02", e.CNPJ, true, true);
    GerarCampos(g, e, Trecho(kEmitCanc, "xNome", "xFant"));
    g.GerarGrupo("enderEmit", "C05");
    GerarEndereco(g, kEnderEmitCanc, e.enderEmit, fOpcoes.AjustarTagNro);
    g.GerarGrupo("/enderEmit");
    // Nothing in the padded digits to escape.
    GerarCampoValor(g, CampoDe(kEmitCanc, "IE"), IESAT(e.IE), {}, false);
    GerarCampo(g, CampoDe(kEmitCanc, "IM"), e);
  }
  g.GerarGrupo("/emit");

  g.GerarGrupo("dest", "E01");
  // A request names the buyer in layouts below 0.07; from 0.07 on its dest group stays empty. A
  // cleared model has version 0 and so still writes the buyer.
  if (c.infCFe.versao < 0.07 || !A) g.GerarCampoCNPJCPF("E02", "E03", c.Dest.CNPJCPF, false, true);
  g.GerarGrupo("/dest");

  g.GerarGrupo("total", "W01");
  if (!A) GerarCampos(g, c.Total, kTotalCanc);
  g.GerarGrupo("/total");

  if (c.InfAdic.obsFisco.Count() > 0) {
    g.GerarGrupo("infAdic", "Z01");
    // The group identifier is ZA02 at version 0.08 and Z04 at 0.07; the request leaves infAdic
    // empty.
    if (!A) GerarObservacoesFisco(g, c.InfAdic.obsFisco, "Z03", c.infCFe.versao >= 0.08 ? "ZA02" : "Z04", "Z05");
    g.GerarGrupo("/infAdic");
  }
  g.GerarGrupo("/infCFe");

  // The device signs: the request never carries a signature.
  if (!A) GerarAssinaturaCFe(g, c.Signature, c.infCFe.ID, fOpcoes.GerarTagAssinatura);

  g.GerarGrupo("/CFeCanc");
  return g.ListaDeAlertas().Count() == 0;
}

}  // namespace vero::documents::sat
