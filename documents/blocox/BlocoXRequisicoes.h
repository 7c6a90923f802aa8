#pragma once
// The eight request files of the query and maintenance operations: a root
// element with its version, "Mensagem" and the request's own elements,
// signed over "Mensagem" and sent without the XML declaration.

#include <string>

#include "documents/blocox/BlocoXArquivos.h"

namespace vero::documents::blocox {

class TRivaVivudE_Requisicao : public TRivaVivudE_BaseFile {
 public:
  explicit TRivaVivudE_Requisicao(TRivaVivudE& AOwner);

  void GerarXML(bool Assinar = false) override;
  void SaveToFileName(const std::string& NomeArquivo, bool Assinar = false) override;

  // The root element, also the document element of the signature.
  virtual std::string Raiz() const = 0;
  // The request's main value (receipt, state registration or developer's
  // CNPJ) and, for the maintenance requests, the reason.
  virtual void DefinirValores(const std::string& AValor, const std::string& AMotivo) = 0;

 protected:
  virtual void GerarCampos() = 0;
};

class TRivaVivudE_ConsultarProcessamentoArquivo : public TRivaVivudE_Requisicao {
 public:
  using TRivaVivudE_Requisicao::TRivaVivudE_Requisicao;
  std::string Raiz() const override { return "Manutencao"; }
  void DefinirValores(const std::string& AValor, const std::string&) override { Recibo = AValor; }

  std::string Recibo;

 protected:
  void GerarCampos() override;
};

class TRivaVivudE_ConsultarHistoricoArquivo : public TRivaVivudE_Requisicao {
 public:
  using TRivaVivudE_Requisicao::TRivaVivudE_Requisicao;
  std::string Raiz() const override { return "ConsultarHistoricoArquivo"; }
  void DefinirValores(const std::string& AValor, const std::string&) override { Recibo = AValor; }

  std::string Recibo;

 protected:
  void GerarCampos() override;
};

class TRivaVivudE_ListarArquivos : public TRivaVivudE_Requisicao {
 public:
  using TRivaVivudE_Requisicao::TRivaVivudE_Requisicao;
  std::string Raiz() const override { return "ListarArquivos"; }
  void DefinirValores(const std::string& AValor, const std::string&) override { IE = AValor; }

  std::string IE;

 protected:
  void GerarCampos() override;
};

class TRivaVivudE_DownloadArquivo : public TRivaVivudE_Requisicao {
 public:
  using TRivaVivudE_Requisicao::TRivaVivudE_Requisicao;
  std::string Raiz() const override { return "DownloadArquivo"; }
  void DefinirValores(const std::string& AValor, const std::string&) override { Recibo = AValor; }

  std::string Recibo;

 protected:
  void GerarCampos() override;
};

class TRivaVivudE_CancelarArquivo : public TRivaVivudE_Requisicao {
 public:
  using TRivaVivudE_Requisicao::TRivaVivudE_Requisicao;
  std::string Raiz() const override { return "Manutencao"; }
  void DefinirValores(const std::string& AValor, const std::string& AMotivo) override {
    Recibo = AValor;
    Motivo = AMotivo;
  }

  std::string Recibo;
  std::string Motivo;

 protected:
  void GerarCampos() override;
};

class TRivaVivudE_ReprocessarArquivo : public TRivaVivudE_Requisicao {
 public:
  using TRivaVivudE_Requisicao::TRivaVivudE_Requisicao;
  std::string Raiz() const override { return "Manutencao"; }
  void DefinirValores(const std::string& AValor, const std::string& AMotivo) override {
    Recibo = AValor;
    Motivo = AMotivo;
  }

  std::string Recibo;
  std::string Motivo;

 protected:
  void GerarCampos() override;
};

class TRivaVivudE_ConsultarPendenciasContribuinte : public TRivaVivudE_Requisicao {
 public:
  using TRivaVivudE_Requisicao::TRivaVivudE_Requisicao;
  std::string Raiz() const override { return "ConsultarPendenciasContribuinte"; }
  void DefinirValores(const std::string& AValor, const std::string&) override { IE = AValor; }

  std::string IE;

 protected:
  void GerarCampos() override;
};

class TRivaVivudE_ConsultarPendenciasDesenvolvedorPafEcf : public TRivaVivudE_Requisicao {
 public:
  using TRivaVivudE_Requisicao::TRivaVivudE_Requisicao;
  std::string Raiz() const override { return "ConsultarPendenciasDesenvolvedorPafEcf"; }
  void DefinirValores(const std::string& AValor, const std::string&) override { CNPJ = AValor; }

  std::string CNPJ;

 protected:
  void GerarCampos() override;
};

}  // namespace vero::documents::blocox
