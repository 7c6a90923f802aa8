#include "documents/nfe/danfe/VozuNFeDANFeRLClass.h"

#include <ostream>
#include <sstream>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/nfe/InutNFe.h"
#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "documents/nfe/danfe/VozuNFeDAInutRLRetrato.h"
#include "documents/nfe/danfe/VozuNFeDANFeEventoRLRetrato.h"
#include "documents/nfe/danfe/VozuNFeDANFeRL.h"
#include "documents/nfe/danfe/VozuNFeDANFeRLEtiqueta.h"
#include "documents/nfe/danfe/VozuNFeDANFeRLPaisagem.h"
#include "documents/nfe/danfe/VozuNFeDANFeRLRetrato.h"
#include "documents/nfe/danfe/VozuNFeDANFeRLSimplificado.h"
#include "documents/nfe/eventos/EventoNFe.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::documents::nfe::danfe {

std::string NomeDaVez(const std::string& ANome, int APosicao, bool APersonalizado) {
  if (!APersonalizado || APosicao <= 1) return ANome;
  const std::string::size_type barra = ANome.find_last_of('/');
  const std::string::size_type ponto = ANome.find_last_of('.');
  const std::string sufixo = "-" + std::to_string(APosicao);
  if (ponto == std::string::npos || (barra != std::string::npos && ponto < barra)) return ANome + sufixo;
  return ANome.substr(0, ponto) + sufixo + ANome.substr(ponto);
}

namespace {

std::string Juntar(const std::string& AAntes, const std::string& ANome) {
  return AAntes.empty() ? ANome : AAntes + "\r\n" + ANome;
}

}  // namespace

TVozuNFeDANFeRL::TVozuNFeDANFeRL(vero::rtl::TComponent* AOwner)
    : TVozuNFeDANFEClass(AOwner), fFonte(std::make_unique<TFonte>()) {}

TVozuNFeDANFeRL::~TVozuNFeDANFeRL() { fFonte.reset(); }

void TVozuNFeDANFeRL::SetTipoDANFE(TVozuTipoImpressao AValue) {
  TVozuNFeDANFEClass::SetTipoDANFE(AValue);
  if (AValue == TVozuTipoImpressao::tiRetrato) fExibeEAN = false;
}

void TVozuNFeDANFeRL::SetExibeEAN(bool AValue) {
  fExibeEAN = TipoDANFE() == TVozuTipoImpressao::tiRetrato ? false : AValue;
}

TVozuNFeDANFeRL::TCriarForm TVozuNFeDANFeRL::FormularioDANFE() const {
  // The label form only stands in for the portrait one: landscape and
  // simplified keep their own layouts whatever the label setting says.
  switch (TipoDANFE()) {
    case TVozuTipoImpressao::tiPaisagem:
      return [] { return std::unique_ptr<TfrlDANFeRL>(std::make_unique<TfrlDANFeRLPaisagem>()); };
    case TVozuTipoImpressao::tiSimplificado:
      return [] { return std::unique_ptr<TfrlDANFeRL>(std::make_unique<TfrlDANFeRLSimplificado>()); };
    default:
      if (Etiqueta) return [] { return std::unique_ptr<TfrlDANFeRL>(std::make_unique<TfrlDANFeRLEtiqueta>()); };
      return [] { return std::unique_ptr<TfrlDANFeRL>(std::make_unique<TfrlDANFeRLRetrato>()); };
  }
}

TVozuNFeDANFeRL::TCriarForm TVozuNFeDANFeRL::FormularioOuErro(const std::string& AOperacao) const {
  TCriarForm criar = FormularioDANFE();
  if (criar == nullptr) GerarErroNaoImplementado(AOperacao);
  return criar;
}

std::vector<const TNFe*> TVozuNFeDANFeRL::Notas(const TNFe* ANFe) const {
  std::vector<const TNFe*> notas;
  if (ANFe != nullptr) {
    notas.push_back(ANFe);
  } else if (VozuNFe() != nullptr) {
    TNotasFiscais& lista = VozuNFe()->NotasFiscais();
    for (int i = 0; i < lista.Count(); ++i) notas.push_back(&lista.Items(i).NFe());
  }
  return notas;
}

const TNFe* TVozuNFeDANFeRL::NotaDoEvento(const TInfEventoCollectionItem& AEvento, const TNFe* ANFe) const {
  if (ANFe != nullptr || VozuNFe() == nullptr || VozuNFe()->NotasFiscais().Count() == 0) return ANFe;
  const std::string chave = ExtrairChaveAcesso(AEvento.InfEvento.chNFe);
  TNotasFiscais& lista = VozuNFe()->NotasFiscais();
  for (int i = 0; i < lista.Count(); ++i)
    if (ExtrairChaveAcesso(lista.Items(i).NFe().infNFe.Id) == chave) return &lista.Items(i).NFe();
  return nullptr;
}

void TVozuNFeDANFeRL::ImprimirDANFE(const TNFe* ANFe) {
  TCriarForm criar = FormularioOuErro("ImprimirDANFE");
  TfrlDANFeRL::Imprimir(*this, Notas(ANFe), criar);
}

void TVozuNFeDANFeRL::ImprimirDANFECancelado(const TNFe* ANFe) {
  Cancelada = true;
  // The flag never outlives the call, also when the print fails.
  try {
    ImprimirDANFE(ANFe);
  } catch (...) {
    Cancelada = false;
    throw;
  }
  Cancelada = false;
}

void TVozuNFeDANFeRL::ImprimirDANFEPDF(const TNFe* ANFe) {
  TCriarForm criar = FormularioOuErro("ImprimirDANFEPDF");
  SetArquivoPDF("");
  const bool personalizado = !NomeDocumento().empty();
  const auto nome = [&](const TNFe& n) {
    return foundation::DefinirNomeArquivo(PathPDF(), ExtrairChaveAcesso(n.infNFe.Id) + "-nfe.pdf", NomeDocumento(),
                                          "pdf");
  };
  if (ANFe != nullptr) {
    const std::string arquivo = nome(*ANFe);
    TfrlDANFeRL::SalvarPDF(*this, *ANFe, arquivo, criar);
    SetArquivoPDF(arquivo);
    return;
  }
  const std::vector<const TNFe*> notas = Notas(nullptr);
  try {
    for (std::size_t i = 0; i < notas.size(); ++i) {
      IndiceImpressao = static_cast<int>(i) + 1;
      const std::string arquivo = NomeDaVez(nome(*notas[i]), IndiceImpressao, personalizado);
      TfrlDANFeRL::SalvarPDF(*this, *notas[i], arquivo, criar);
      SetArquivoPDF(Juntar(ArquivoPDF(), arquivo));
    }
  } catch (...) {
    IndiceImpressao = 0;
    throw;
  }
  IndiceImpressao = 0;
}

void TVozuNFeDANFeRL::ImprimirDANFEPDF(std::ostream& AStream, const TNFe* ANFe) {
  // A stream without a buffer is the nil stream.
  if (AStream.rdbuf() == nullptr) throw EVozuNFeException("AStream precisa estar definido");
  TCriarForm criar = FormularioOuErro("ImprimirDANFEPDF");
  for (const TNFe* nota : Notas(ANFe)) {
    // Each note replaces what the one before wrote.
    if (auto* ss = dynamic_cast<std::stringstream*>(&AStream)) ss->str("");
    AStream.clear();
    AStream.seekp(0);
    TfrlDANFeRL::SalvarPDF(*this, *nota, AStream, criar);
  }
}

void TVozuNFeDANFeRL::ImprimirEVENTO(const TNFe* ANFe) {
  if (VozuNFe() == nullptr) return;
  TInfEventoCollection& eventos = VozuNFe()->EventoNFe().Evento;
  for (int i = 0; i < eventos.Count(); ++i)
    TfrlDANFeEventoRL::Imprimir<TfrlDANFeEventoRLRetrato>(*this, *eventos[i], NotaDoEvento(*eventos[i], ANFe));
}

void TVozuNFeDANFeRL::ImprimirEVENTOPDF(const TNFe* ANFe) {
  SetArquivoPDF("");
  if (VozuNFe() == nullptr) return;
  const bool personalizado = !NomeDocumento().empty();
  TInfEventoCollection& eventos = VozuNFe()->EventoNFe().Evento;
  for (int i = 0; i < eventos.Count(); ++i) {
    const TInfEventoCollectionItem& ev = *eventos[i];
    const std::string arquivo = NomeDaVez(
        foundation::DefinirNomeArquivo(PathPDF(), ExtrairChaveAcesso(ev.InfEvento.Id) + "-procEventoNFe.pdf",
                                       NomeDocumento(), "pdf"),
        i + 1, personalizado);
    TfrlDANFeEventoRL::SalvarPDF<TfrlDANFeEventoRLRetrato>(*this, ev, arquivo, NotaDoEvento(ev, ANFe));
    SetArquivoPDF(Juntar(ArquivoPDF(), arquivo));
  }
}

void TVozuNFeDANFeRL::ImprimirEVENTOPDF(std::ostream& AStream, const TNFe* ANFe) {
  if (VozuNFe() == nullptr) return;
  TInfEventoCollection& eventos = VozuNFe()->EventoNFe().Evento;
  if (eventos.Count() == 0) return;
  TNotasFiscais& lista = VozuNFe()->NotasFiscais();
  const auto primeiroDaChave = [&](const TNFe* ANota) -> const TInfEventoCollectionItem* {
    if (ANota == nullptr) return nullptr;
    const std::string chave = ExtrairChaveAcesso(ANota->infNFe.Id);
    for (int i = 0; i < eventos.Count(); ++i)
      if (ExtrairChaveAcesso(eventos[i]->InfEvento.chNFe) == chave) return eventos[i];
    return nullptr;
  };
  if (ANFe != nullptr || lista.Count() == 0) {
    const TInfEventoCollectionItem* ev = primeiroDaChave(ANFe);
    if (ev != nullptr)
      TfrlDANFeEventoRL::SalvarPDF<TfrlDANFeEventoRLRetrato>(*this, *ev, AStream, ANFe);
    else
      TfrlDANFeEventoRL::SalvarPDF<TfrlDANFeEventoRLRetrato>(*this, *eventos[0], AStream, nullptr);
    return;
  }
  for (int i = 0; i < eventos.Count(); ++i) {
    const TNFe* nota = NotaDoEvento(*eventos[i], nullptr);
    if (nota != nullptr)
      TfrlDANFeEventoRL::SalvarPDF<TfrlDANFeEventoRLRetrato>(*this, *eventos[i], AStream, nota);
    else
      TfrlDANFeEventoRL::SalvarPDF<TfrlDANFeEventoRLRetrato>(*this, *eventos[0], AStream, nullptr);
  }
}

void TVozuNFeDANFeRL::ImprimirINUTILIZACAO(const TNFe* ANFe) {
  if (VozuNFe() == nullptr) return;
  TfrmNFeDAInutRL::Imprimir<TfrmNFeDAInutRLRetrato>(*this, VozuNFe()->InutNFe(), ANFe);
}

void TVozuNFeDANFeRL::ImprimirINUTILIZACAOPDF(const TNFe* ANFe) {
  if (VozuNFe() == nullptr) return;
  const TinutNFe& inut = VozuNFe()->InutNFe();
  const std::string arquivo = foundation::DefinirNomeArquivo(
      PathPDF(), ExtrairChaveAcesso(inut.ID) + "-procInutNFe.pdf", NomeDocumento(), "pdf");
  SetArquivoPDF(arquivo);
  TfrmNFeDAInutRL::SalvarPDF<TfrmNFeDAInutRLRetrato>(*this, inut, arquivo, ANFe);
}

void TVozuNFeDANFeRL::ImprimirINUTILIZACAOPDF(std::ostream& AStream, const TNFe* ANFe) {
  if (VozuNFe() == nullptr) return;
  TfrmNFeDAInutRL::SalvarPDF<TfrmNFeDAInutRLRetrato>(*this, VozuNFe()->InutNFe(), AStream, ANFe);
}

}  // namespace vero::documents::nfe::danfe
