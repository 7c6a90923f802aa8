/*
 * Writes the children of the RPS root in document order, mixing the field tables with the parts
 * that depend on a condition: the taker, the description and the out-of-town block. All values
 * come from the note, while the namespace and the line break come from the provider's
 * configuration.
 */
#include "documents/nfse/layouts/ISSLencois/ISSLencoisWriter.h"

#include "documents/nfse/layouts/ISSLencois/ISSLencoisCampos.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

using namespace isslencois;

void TNFSeW_ISSLencois::DefinirID() {
  // Number 12 with series "A" gives "12A".
  NFSe->InfID.ID = Numeros(NFSe->IdentificacaoRps.Numero) + NFSe->IdentificacaoRps.Serie;
}

std::string TNFSeW_ISSLencois::NameSpaceRaiz() const { return Provider.GetConfigMsgDados().XmlRps.NameSpace; }

void TNFSeW_ISSLencois::GerarFilhos(TVozuXmlNode& ARaiz) {
  const TNFSe& n = *NFSe;
  GerarCampos<TNFSe>(*this, ARaiz, n, kCabecalho);
  ARaiz.AppendChild(GerarGrupo<TNFSe>(*this, "PASNF", n, kPASNF));

  auto tomador = CreateElement("Tomador");
  const TDadosTomador& t = n.Tomador;
  // One filled field out of the five is enough. With none, "Tomador" is still appended, but empty.
  if (!t.IdentificacaoTomador.CNPJCPF.empty() || !t.RazaoSocial.empty() || !t.Endereco.Endereco.empty() ||
      !t.Contato.Telefone.empty() || !t.Contato.Email.empty()) {
    const std::string doc = Numeros(t.IdentificacaoTomador.CNPJCPF);
    // A taker whose state is "EX" gets no document element.
    if (t.Endereco.UF != "EX") tomador->AppendChild(AddCampo(F::fcTexto, "#1", "CPF_CNPJ", 11, 14, 1, doc, ""));
    tomador->AppendChild(AddCampo(F::fcTexto, "#1", "Nome", 1, 50, 0, t.RazaoSocial, ""));
    tomador->AppendChild(GerarGrupo<TNFSe>(*this, "Endereco", n, kEnderecoTomador));
    tomador->AppendChild(AddCampo(F::fcTexto, "#1", "Email", 1, 50, 1, t.Contato.Email, ""));
    // Decided by length alone: 14 digits give "0", while 11 or fewer, an empty document included,
    // give "1".
    tomador->AppendChild(AddCampo(F::fcTexto, "#1", "Particular", 1, 1, 1, doc.size() > 11 ? "0" : "1", ""));
  }
  ARaiz.AppendChild(std::move(tomador));

  ARaiz.AppendChild(AddCampo(F::fcTexto, "#", "CidadeExecucao", 1, 7, 0, n.Servico.CodigoMunicipio, ""));
  const std::string descricao = vero::rtl::StringReplace(
      n.Servico.Discriminacao, Opcoes().QuebraLinha, Provider.GetConfigGeral().QuebradeLinha, vero::rtl::rfReplaceAll);
  ARaiz.AppendChild(AddCampo(F::fcTexto, "#", "Descricao", 1, 1000, 1, descricao, ""));
  GerarCampos<TNFSe>(*this, ARaiz, n, kValores);
  if (n.Servico.MunicipioIncidencia > 0)
    ARaiz.AppendChild(GerarGrupo<TNFSe>(*this, "RecolhimentoFora", n, kRecolhimentoFora));
}

}  // namespace vero::documents::nfse
