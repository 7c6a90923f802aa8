#pragma once
// The eight request files of the query and maintenance operations: a root
// element with its version, "Mensagem" and the request's own elements,
// signed over "Mensagem" and sent without the XML declaration.

#include <string>

#include "documents/blocox/BlocoXArquivos.h"

namespace vero::documents::blocox {

class TRivaVivudE_Requisicao : public TRivaVivudE_BaseFile {
 public:
  // ARaiz: the root element, also the document element of the signature.
  TRivaVivudE_Requisicao(TRivaVivudE& AOwner, const char* ARaiz);

  void GerarXML(bool Assinar = false) override;
  void SaveToFileName(const std::string& NomeArquivo, bool Assinar = false) override;

  std::string Raiz() const { return fRaiz; }
  // The request's main value (receipt, state registration or developer's
  // CNPJ) and, for the maintenance requests, the reason.
  virtual void DefinirValores(const std::string& AValor, const std::string& AMotivo) = 0;

 protected:
  virtual void GerarCampos() = 0;

 private:
  const char* fRaiz;
};

// The requests whose one element is a file's receipt.
class TRivaVivudE_RequisicaoRecibo : public TRivaVivudE_Requisicao {
 public:
  using TRivaVivudE_Requisicao::TRivaVivudE_Requisicao;
  void DefinirValores(const std::string& AValor, const std::string&) override { Recibo = AValor; }

  std::string Recibo;

 protected:
  void GerarCampos() override;
};

// The requests whose one element is the taxpayer's state registration.
class TRivaVivudE_RequisicaoIE : public TRivaVivudE_Requisicao {
 public:
  using TRivaVivudE_Requisicao::TRivaVivudE_Requisicao;
  void DefinirValores(const std::string& AValor, const std::string&) override { IE = AValor; }

  std::string IE;

 protected:
  void GerarCampos() override;
};

// A maintenance request on a sent file: its receipt and the reason.
class TRivaVivudE_RequisicaoManutencao : public TRivaVivudE_Requisicao {
 public:
  explicit TRivaVivudE_RequisicaoManutencao(TRivaVivudE& AOwner) : TRivaVivudE_Requisicao(AOwner, "Manutencao") {}
  void DefinirValores(const std::string& AValor, const std::string& AMotivo) override {
    Recibo = AValor;
    Motivo = AMotivo;
  }

  std::string Recibo;
  std::string Motivo;

 protected:
  void GerarCampos() override;
};

class TRivaVivudE_ConsultarProcessamentoArquivo : public TRivaVivudE_RequisicaoRecibo {
 public:
  explicit TRivaVivudE_ConsultarProcessamentoArquivo(TRivaVivudE& AOwner)
      : TRivaVivudE_RequisicaoRecibo(AOwner, "Manutencao") {}
};

class TRivaVivudE_ConsultarHistoricoArquivo : public TRivaVivudE_RequisicaoRecibo {
 public:
  explicit TRivaVivudE_ConsultarHistoricoArquivo(TRivaVivudE& AOwner)
      : TRivaVivudE_RequisicaoRecibo(AOwner, "ConsultarHistoricoArquivo") {}
};

class TRivaVivudE_DownloadArquivo : public TRivaVivudE_RequisicaoRecibo {
 public:
  explicit TRivaVivudE_DownloadArquivo(TRivaVivudE& AOwner) : TRivaVivudE_RequisicaoRecibo(AOwner, "DownloadArquivo") {}
};

class TRivaVivudE_ListarArquivos : public TRivaVivudE_RequisicaoIE {
 public:
  explicit TRivaVivudE_ListarArquivos(TRivaVivudE& AOwner) : TRivaVivudE_RequisicaoIE(AOwner, "ListarArquivos") {}
};

class TRivaVivudE_ConsultarPendenciasContribuinte : public TRivaVivudE_RequisicaoIE {
 public:
  explicit TRivaVivudE_ConsultarPendenciasContribuinte(TRivaVivudE& AOwner)
      : TRivaVivudE_RequisicaoIE(AOwner, "ConsultarPendenciasContribuinte") {}
};

class TRivaVivudE_CancelarArquivo : public TRivaVivudE_RequisicaoManutencao {
 public:
  using TRivaVivudE_RequisicaoManutencao::TRivaVivudE_RequisicaoManutencao;
};

class TRivaVivudE_ReprocessarArquivo : public TRivaVivudE_RequisicaoManutencao {
 public:
  using TRivaVivudE_RequisicaoManutencao::TRivaVivudE_RequisicaoManutencao;
};

class TRivaVivudE_ConsultarPendenciasDesenvolvedorPafEcf : public TRivaVivudE_Requisicao {
 public:
  explicit TRivaVivudE_ConsultarPendenciasDesenvolvedorPafEcf(TRivaVivudE& AOwner)
      : TRivaVivudE_Requisicao(AOwner, "ConsultarPendenciasDesenvolvedorPafEcf") {}
  void DefinirValores(const std::string& AValor, const std::string&) override { CNPJ = AValor; }

  std::string CNPJ;

 protected:
  void GerarCampos() override;
};

}  // namespace vero::documents::blocox
