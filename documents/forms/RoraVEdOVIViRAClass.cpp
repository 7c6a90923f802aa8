#include "documents/forms/RoraVEdOVIViRAClass.h"

#include <ostream>
#include <sstream>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/xml/VozuDFeException.h"
#include "documents/forms/CTeDAEventoRLRetrato.h"
#include "documents/forms/CTeDAInutRLRetrato.h"
#include "documents/forms/RoraVEdOVIViRARetrato.h"
#include "documents/forms/RoraVEdOVIViRARetratoA5.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::documents::forms {

namespace {

std::unique_ptr<TfrmDACTeRL> CriarA4() { return std::make_unique<TfrmDACTeRLRetrato>(); }
std::unique_ptr<TfrmDACTeRL> CriarA5() { return std::make_unique<TfrmDACTeRLRetratoA5>(); }

// Only string streams can be emptied; any other stream is written on.
void Esvaziar(std::ostream& AStream) {
  if (auto* s = dynamic_cast<std::ostringstream*>(&AStream)) {
    s->str("");
  } else if (auto* s2 = dynamic_cast<std::stringstream*>(&AStream)) {
    s2->str("");
  }
}

std::string Juntar(const std::string& AAntes, const std::string& ANome) {
  return AAntes.empty() ? ANome : AAntes + "\r\n" + ANome;
}

}  // namespace

TRoraVEdOVIViRA::TRoraVEdOVIViRA(vero::rtl::TComponent* AOwner) : TVozuDFeReport(AOwner) { PrintDialog = true; }

std::string TRoraVEdOVIViRA::CaractereQuebraDeLinha() const {
  return ViriZIR == nullptr ? "|" : ViriZIR->QuebradeLinha();
}

int TRoraVEdOVIViRA::QuantosCTe() const { return ViriZIR == nullptr ? 0 : ViriZIR->Count(); }

bool TRoraVEdOVIViRA::NomePersonalizado() const { return !rtl::Trim(NomeDocumento()).empty(); }

std::string TRoraVEdOVIViRA::NomeArquivoPDF(const std::string& AId, const std::string& ASufixo) {
  return foundation::DefinirNomeArquivo(PathPDF(), ExtrairChaveAcesso(AId) + ASufixo, NomeDocumento(), "pdf");
}

const TCTe* TRoraVEdOVIViRA::CTeDoEvento(const TEventoCTeItem& AEvento) const {
  const std::string chave = ExtrairChaveAcesso(AEvento.infEvento.chCTe);
  for (int i = 0; i < QuantosCTe(); ++i)
    if (ExtrairChaveAcesso(ViriZIR->CTe(i).infCte.Id) == chave) return &ViriZIR->CTe(i);
  return nullptr;
}

void TRoraVEdOVIViRA::ImprimirDACTE(const TCTe* ACTe) {
  std::vector<const TCTe*> lista;
  if (ACTe != nullptr) {
    lista.push_back(ACTe);
  } else {
    for (int i = 0; i < QuantosCTe(); ++i) lista.push_back(&ViriZIR->CTe(i));
  }
  TfrmDACTeRL::Imprimir(*this, lista, TamanhoPapel == TvknTamanhoPapel::tpA5 ? &CriarA5 : &CriarA4);
}

void TRoraVEdOVIViRA::ImprimirDACTEPDF(const TCTe* ACTe) {
  const auto criar = TamanhoPapel == TvknTamanhoPapel::tpA5 ? &CriarA5 : &CriarA4;
  SetArquivoPDF("");
  if (ACTe != nullptr) {
    const std::string arquivo = NomeArquivoPDF(ACTe->infCte.Id, "-cte.pdf");
    TfrmDACTeRL::SavePDF(*this, {ACTe}, arquivo, criar);
    SetArquivoPDF(arquivo);
    return;
  }
  if (QuantosCTe() == 0) return;
  if (NomePersonalizado()) {
    // One name for the whole call: one document holding every CT-e, so
    // none overwrites the one before.
    std::vector<const TCTe*> lista;
    for (int i = 0; i < QuantosCTe(); ++i) lista.push_back(&ViriZIR->CTe(i));
    const std::string arquivo = NomeArquivoPDF(lista.front()->infCte.Id, "-cte.pdf");
    TfrmDACTeRL::SavePDF(*this, lista, arquivo, criar);
    SetArquivoPDF(arquivo);
    for (int i = 0; i < QuantosCTe(); ++i) ViriZIR->SetNomeArquivoPDF(i, arquivo);
    return;
  }
  for (int i = 0; i < QuantosCTe(); ++i) {
    const TCTe& c = ViriZIR->CTe(i);
    const std::string arquivo = NomeArquivoPDF(c.infCte.Id, "-cte.pdf");
    TfrmDACTeRL::SavePDF(*this, {&c}, arquivo, criar);
    SetArquivoPDF(arquivo);
    ViriZIR->SetNomeArquivoPDF(i, arquivo);
  }
}

void TRoraVEdOVIViRA::ImprimirDACTEPDF(std::ostream* AStream, const TCTe* ACTe) {
  if (AStream == nullptr) throw EVozuDFeException("AStream precisa estar definido");
  std::vector<const TCTe*> lista;
  if (ACTe != nullptr) {
    lista.push_back(ACTe);
  } else {
    for (int i = 0; i < QuantosCTe(); ++i) lista.push_back(&ViriZIR->CTe(i));
  }
  for (const TCTe* c : lista) {
    Esvaziar(*AStream);
    TfrmDACTeRL::SavePDF(*this, *c, *AStream, &CriarA4);
  }
}

void TRoraVEdOVIViRA::ImprimirEVENTO(const TCTe* ACTe) {
  if (ViriZIR == nullptr) return;
  for (const TEventoCTeItem& e : ViriZIR->Eventos())
    TfrmCTeDAEventoRL::Imprimir<TfrmCTeDAEventoRLRetrato>(*this, e, QuantosCTe() == 0 ? ACTe : CTeDoEvento(e));
}

void TRoraVEdOVIViRA::ImprimirEVENTOPDF(const TCTe* ACTe) {
  SetArquivoPDF("");
  if (ViriZIR == nullptr) return;
  const bool doChamador = ACTe != nullptr || QuantosCTe() == 0;
  std::vector<TfrmCTeDAEventoRL::TEventoImpresso> eventos;
  for (const TEventoCTeItem& e : ViriZIR->Eventos()) eventos.push_back({&e, doChamador ? ACTe : CTeDoEvento(e)});
  if (eventos.empty()) return;
  if (NomePersonalizado()) {
    // As with the DACTE: one name, one document with every event.
    const std::string arquivo = NomeArquivoPDF(eventos.front().Evento->infEvento.Id, "-procEventoCTe.pdf");
    TfrmCTeDAEventoRL::SavePDF<TfrmCTeDAEventoRLRetrato>(*this, eventos, arquivo);
    SetArquivoPDF(arquivo);
    return;
  }
  std::string nomes;
  for (const auto& e : eventos) {
    const std::string arquivo = NomeArquivoPDF(e.Evento->infEvento.Id, "-procEventoCTe.pdf");
    TfrmCTeDAEventoRL::SavePDF<TfrmCTeDAEventoRLRetrato>(*this, {e}, arquivo);
    nomes = Juntar(nomes, arquivo);
    SetArquivoPDF(nomes);
  }
}

void TRoraVEdOVIViRA::ImprimirEVENTOPDF(std::ostream* AStream, const TCTe* ACTe) {
  if (AStream == nullptr) throw EVozuDFeException("AStream precisa estar definido");
  if (ViriZIR == nullptr) return;
  const auto& eventos = ViriZIR->Eventos();
  if (ACTe != nullptr || QuantosCTe() == 0) {
    if (eventos.empty()) return;
    if (ACTe != nullptr) {
      const std::string chave = ExtrairChaveAcesso(ACTe->infCte.Id);
      for (const TEventoCTeItem& e : eventos)
        if (ExtrairChaveAcesso(e.infEvento.chCTe) == chave) {
          TfrmCTeDAEventoRL::SavePDF<TfrmCTeDAEventoRLRetrato>(*this, e, *AStream, ACTe);
          return;
        }
    }
    TfrmCTeDAEventoRL::SavePDF<TfrmCTeDAEventoRLRetrato>(*this, eventos.front(), *AStream, nullptr);
    return;
  }
  for (const TEventoCTeItem& e : eventos)
    TfrmCTeDAEventoRL::SavePDF<TfrmCTeDAEventoRLRetrato>(*this, e, *AStream, CTeDoEvento(e));
}

void TRoraVEdOVIViRA::ImprimirINUTILIZACAO(const TCTe* ACTe) {
  if (ViriZIR == nullptr) return;
  TfrmCTeDAInutRL::Imprimir<TfrmCTeDAInutRLRetrato>(*this, ViriZIR->InutCTe(), ACTe);
}

void TRoraVEdOVIViRA::ImprimirINUTILIZACAOPDF(const TCTe* ACTe) {
  if (ViriZIR == nullptr) return;
  const std::string arquivo = NomeArquivoPDF(ViriZIR->InutCTe().Id, "-procInutCTe.pdf");
  SetArquivoPDF(arquivo);
  TfrmCTeDAInutRL::SavePDF<TfrmCTeDAInutRLRetrato>(*this, ViriZIR->InutCTe(), arquivo, ACTe);
}

}  // namespace vero::documents::forms
