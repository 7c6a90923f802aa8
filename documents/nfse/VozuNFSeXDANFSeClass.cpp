#include "documents/nfse/VozuNFSeXDANFSeClass.h"

#include <ostream>

#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

const std::string& DocumentoOuPadrao(const std::string& ADoDocumento, const std::string& APadrao) {
  return ADoDocumento.empty() ? APadrao : ADoDocumento;
}

}  // namespace

// ---- TTomadorConfig ----

void TTomadorConfig::Carregar(const TDadosTomador& ATomador) {
  fInscricaoEstadual.Carregar(ATomador.IdentificacaoTomador.InscricaoEstadual);
  fInscricaoMunicipal.Carregar(ATomador.IdentificacaoTomador.InscricaoMunicipal);
  fEndereco.Carregar(ATomador.Endereco.Endereco);
  fComplemento.Carregar(ATomador.Endereco.Complemento);
  fFone.Carregar(ATomador.Contato.Telefone);
  fEmail.Carregar(ATomador.Contato.Email);
}

// ---- TVozuNFSeXDANFSeClass ----

TVozuNFSeXDANFSeClass::TVozuNFSeXDANFSeClass(vero::rtl::TComponent* AOwner)
    : TVozuDFeReport(AOwner),
      fPrestador(std::make_unique<TPrestadorConfig>(this)),
      fTomador(std::make_unique<TTomadorConfig>(this)) {
  fPrestador->SetName("Prestador");
  fTomador->SetName("Tomador");
}

TVozuNFSeXDANFSeClass::~TVozuNFSeXDANFSeClass() {
  fPrestador.reset();
  fTomador.reset();
}

void TVozuNFSeXDANFSeClass::SetVozuNFSe(vero::rtl::TComponent* AValue) {
  if (AValue == static_cast<vero::rtl::TComponent*>(fVozuNFSe)) return;
  auto* nfse = dynamic_cast<TVozuNFSeX*>(AValue);
  if (AValue != nullptr && nfse == nullptr)
    throw vero::rtl::Exception("VozuDANFSeX.VozuNFSe deve ser do tipo TVozuNFSeX");

  TVozuNFSeX* antigo = fVozuNFSe;
  if (antigo != nullptr) RemoveFreeNotification(antigo);
  fVozuNFSe = nfse;
  if (antigo != nullptr && antigo->DANFSE() == this) antigo->SetDANFSE(nullptr);
  if (nfse != nullptr) {
    FreeNotification(nfse);
    nfse->SetDANFSE(this);
  }
}

// The removed component is no longer of its class here: only the pointer
// is compared.
void TVozuNFSeXDANFSeClass::Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation Operation) {
  TVozuDFeReport::Notification(AComponent, Operation);
  if (Operation == vero::rtl::TOperation::opRemove && fVozuNFSe != nullptr &&
      AComponent == static_cast<vero::rtl::TComponent*>(fVozuNFSe))
    fVozuNFSe = nullptr;
}

void TVozuNFSeXDANFSeClass::VisualizarDANFSe(const TNFSe*) { throw vero::rtl::Exception("VisualizarDANFSe"); }

void TVozuNFSeXDANFSeClass::ImprimirDANFSe(const TNFSe*) { throw vero::rtl::Exception("ImprimirDANFSe"); }

void TVozuNFSeXDANFSeClass::ImprimirDANFSePDF(const TNFSe*) { throw vero::rtl::Exception("ImprimirDANFSePDF"); }

void TVozuNFSeXDANFSeClass::ImprimirDANFSePDF(std::ostream&, const TNFSe*) {
  throw vero::rtl::Exception("ImprimirDANFSePDF");
}

std::string TVozuNFSeXDANFSeClass::GetSeparadorPathPDF(const std::string& aInitialPath) {
  if (fVozuNFSe == nullptr || fVozuNFSe->NotasFiscais().Count() == 0) return aInitialPath;

  const TNFSe& nfse = fVozuNFSe->NotasFiscais().Items(0).NFSe();
  TArquivosConfNFSe& arquivos = fVozuNFSe->Configuracoes().Arquivos();
  const vero::rtl::TDateTime data = arquivos.EmissaoPathNFSe() ? nfse.DataEmissao : fVozuNFSe->Agora();
  const std::string literal = arquivos.AdicionarLiteral() ? fVozuNFSe->ObterNomeModeloDFe() : "";
  const TIdentificacao& id = nfse.Prestador.IdentificacaoPrestador;
  return arquivos.GetPath(aInitialPath, literal, vero::foundation::OnlyNumber(id.CNPJCPF),
                          vero::foundation::OnlyNumber(id.InscricaoEstadual), data);
}

bool TVozuNFSeXDANFSeClass::FormularioPadraoNacional() const {
  if (TipoDANFSE == TTipoDANFSE::tpPadraoNacional) return true;
  if (fVozuNFSe == nullptr) return false;
  TGeralConfNFSe& geral = fVozuNFSe->Configuracoes().Geral();
  return geral.Provedor() == TnfseProvedor::proPadraoNacional || geral.Layout() == TLayout::loPadraoNacional;
}

void TVozuNFSeXDANFSeClass::VerificarNotasPadraoNacional() const {
  if (fVozuNFSe == nullptr || !FormularioPadraoNacional()) return;
  TNotasFiscais& lista = fVozuNFSe->NotasFiscais();
  for (int i = 0; i < lista.Count(); ++i) {
    const TNotaFiscal& nota = lista.Items(i);
    const TNFSe& n = nota.NFSe();
    // The national reader keeps the envelope's Id and number only for an
    // NFS-e; a DPS brings its own number and nothing of the envelope, and a
    // document it does not know, nothing at all.
    if (n.tpXML == TtpXML::txmlNFSe && (!n.infNFSe.Id.empty() || !n.infNFSe.nNFSe.empty())) continue;
    const std::string& arquivo = !nota.NomeArq.empty() ? nota.NomeArq : nota.NomeArqRps;
    const std::string origem = arquivo.empty() ? "O XML informado" : "O arquivo " + arquivo;
    const std::string esperado = "o DANFSe do padrão nacional imprime o XML da NFS-e autorizada (NFSe com infNFSe)";
    if (n.tpXML == TtpXML::txmlRPS && !n.IdentificacaoRps.Numero.empty())
      throw EVozuNFSeException(origem + " é uma DPS, ainda não uma NFS-e: " + esperado);
    throw EVozuNFSeException(origem + " não é uma NFS-e do padrão nacional: " + esperado);
  }
}

// The report class calls the loaders only with a note there; anything else
// is the caller's error, named, rather than a read through nothing.
const TNFSe& TVozuNFSeXDANFSeClass::NotaDoComponente(int AIndex) const {
  if (fVozuNFSe == nullptr) throw vero::rtl::Exception("VozuDANFSeX.VozuNFSe: nenhum componente TVozuNFSeX ligado");
  const TNotasFiscais& notas = fVozuNFSe->NotasFiscais();
  if (AIndex < 0 || AIndex >= notas.Count())
    throw vero::rtl::Exception("VozuDANFSeX.VozuNFSe: índice " + std::to_string(AIndex) + " fora da lista de " +
                               std::to_string(notas.Count()) + " nota(s)");
  return notas.Items(AIndex).NFSe();
}

void TVozuNFSeXDANFSeClass::CarregarDadosPrestador() {
  const TDadosPrestador& n = NotaDoComponente(0).Prestador;
  const TEmitenteConfNFSe& e = fVozuNFSe->Configuracoes().Geral().Emitente();
  const TDadosEmitente& d = e.DadosEmitente;
  TPrestadorConfig& p = *fPrestador;

  p.RazaoSocial = DocumentoOuPadrao(n.RazaoSocial, e.RazSocial);
  p.CNPJ = DocumentoOuPadrao(n.IdentificacaoPrestador.CNPJCPF, e.CNPJ);
  p.InscricaoMunicipal = DocumentoOuPadrao(n.IdentificacaoPrestador.InscricaoMunicipal, e.InscMun);
  p.InscricaoEstadual = DocumentoOuPadrao(n.IdentificacaoPrestador.InscricaoEstadual, d.InscricaoEstadual);
  p.NomeFantasia = DocumentoOuPadrao(n.NomeFantasia, d.NomeFantasia);
  p.Endereco = DocumentoOuPadrao(n.Endereco.Endereco, d.Endereco);
  p.Numero = DocumentoOuPadrao(n.Endereco.Numero, d.Numero);
  p.Complemento = DocumentoOuPadrao(n.Endereco.Complemento, d.Complemento);
  p.Bairro = DocumentoOuPadrao(n.Endereco.Bairro, d.Bairro);
  p.CEP = DocumentoOuPadrao(n.Endereco.CEP, d.CEP);
  p.UF = DocumentoOuPadrao(n.Endereco.UF, d.UF);
  p.Municipio = DocumentoOuPadrao(n.Endereco.xMunicipio, d.Municipio);
  p.CodigoMunicipio = DocumentoOuPadrao(n.Endereco.CodigoMunicipio, d.CodigoMunicipio);
  p.Fone = DocumentoOuPadrao(n.Contato.Telefone, d.Telefone);
  p.EMail = DocumentoOuPadrao(n.Contato.Email, d.Email);
}

void TVozuNFSeXDANFSeClass::CarregarDadosTomador(const TNFSe& ANFSe) { fTomador->Carregar(ANFSe.Tomador); }

void TVozuNFSeXDANFSeClass::CarregarDadosTomador(int AIndex) { CarregarDadosTomador(NotaDoComponente(AIndex)); }

// ---- TVozuNFSeX: its side of the link ----

void TVozuNFSeX::SetDANFSE(TVozuNFSeXDANFSeClass* AValue) {
  if (AValue == fDANFSE) return;
  TVozuNFSeXDANFSeClass* antigo = fDANFSE;
  // Dropping the notice drops it both ways: the old report must let go too,
  // or it would keep this component past its end.
  if (antigo != nullptr) antigo->RemoveFreeNotification(this);
  fDANFSE = AValue;
  if (antigo != nullptr && antigo->VozuNFSe() == this) antigo->SetVozuNFSe(nullptr);
  if (AValue != nullptr) {
    AValue->FreeNotification(this);
    AValue->SetVozuNFSe(this);
  }
}

void TVozuNFSeX::Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation Operation) {
  TVozuDFe::Notification(AComponent, Operation);
  if (Operation == vero::rtl::TOperation::opRemove && fDANFSE != nullptr &&
      AComponent == static_cast<vero::rtl::TComponent*>(fDANFSE))
    fDANFSE = nullptr;
}

}  // namespace vero::documents::nfse
