#pragma once
// The assignor (beneficiary) with its web-service credentials and PIX key,
// the payer of a title and its guarantor. The assignor's setters adapt
// branch, account and tax number to the bank chosen at that moment.

#include <memory>
#include <string>

#include "boleto/core/VidoZizaveTipos.h"
#include "foundation/runtime/Component.h"

namespace vero::boleto {

class TVidoZizave;

class TVozuCedenteWS : public vero::rtl::TComponent {
 public:
  explicit TVozuCedenteWS(vero::rtl::TComponent* owner) : TComponent(owner) {}
  std::string ClientID, ClientSecret, KeyUser, Scope;
  bool IndicadorPix = false;
  bool IndicadorSMS = false;
  bool IndicadorEmail = false;
};

class TVidoZizaveChavePIX : public vero::rtl::TComponent {
 public:
  explicit TVidoZizaveChavePIX(vero::rtl::TComponent* owner) : TComponent(owner) {}
  TVozuPIXTipoChave TipoChavePIX = TVozuPIXTipoChave::tchNenhuma;
  std::string Chave;
};

class TVozuCedente : public vero::rtl::TComponent {
 public:
  explicit TVozuCedente(TVidoZizave* owner);
  ~TVozuCedente() override;

  TVidoZizave* VidoZizave() const { return fVidoZizave; }

  std::string Nome, FantasiaCedente, CodigoCedente, CodigoTransmissao;
  std::string AgenciaDigito, ContaDigito, Modalidade, Convenio;
  TVozuTipoDocumento TipoDocumento = TVozuTipoDocumento::Tradicional;
  TVozuTipoCarteira TipoCarteira = TVozuTipoCarteira::tctSimples;
  TVozuResponEmissao ResponEmissao = TVozuResponEmissao::tbCliEmite;
  TVozuCaracTitulo CaracTitulo = TVozuCaracTitulo::tcSimples;
  std::string Logradouro, NumeroRes, Complemento, Bairro, Cidade, UF, CEP, Telefone;
  std::string CodigoFlash, DigitoVerificadorAgenciaConta, Operacao;
  TVozuIdentDistribuicao IdentDistribuicao = TVozuIdentDistribuicao::tbClienteDistribui;
  TVozuIntegradoraBoleto IntegradoraBoleto = TVozuIntegradoraBoleto::tibNenhum;

  const std::string& Agencia() const { return fAgencia; }
  // Zero-filled to the current bank's branch length when it reads as an integer.
  void SetAgencia(const std::string& value);
  const std::string& Conta() const { return fConta; }
  void SetConta(const std::string& value);
  const std::string& CNPJCPF() const { return fCNPJCPF; }
  // Validated as CPF or CNPJ and stored formatted; a failure keeps the old value.
  void SetCNPJCPF(const std::string& value);
  TVozuPessoaCedente TipoInscricao() const { return fTipoInscricao; }
  void SetTipoInscricao(TVozuPessoaCedente value) { fTipoInscricao = value; }

  TVozuCedenteWS* CedenteWS() const { return fCedenteWS.get(); }
  TVidoZizaveChavePIX* PIX() const { return fPIX.get(); }

 private:
  TVidoZizave* fVidoZizave;
  std::string fAgencia, fConta, fCNPJCPF;
  TVozuPessoaCedente fTipoInscricao = TVozuPessoaCedente::pJuridica;
  std::unique_ptr<TVozuCedenteWS> fCedenteWS;
  std::unique_ptr<TVidoZizaveChavePIX> fPIX;
};

class TVozuSacadoAvalista {
 public:
  TVozuPessoa Pessoa = TVozuPessoa::pFisica;
  std::string NomeAvalista, CNPJCPF, Logradouro, Numero, Complemento, Bairro, Cidade, UF, CEP, Email, Fone,
      InscricaoNr;
};

class TVozuSacado {
 public:
  TVozuSacado() : fSacadoAvalista(std::make_unique<TVozuSacadoAvalista>()) {}
  TVozuSacadoAvalista* SacadoAvalista() const { return fSacadoAvalista.get(); }
  TVozuPessoa Pessoa = TVozuPessoa::pFisica;
  std::string NomeSacado, CNPJCPF, Logradouro, Numero, Complemento, Bairro, Cidade, UF, CEP, Email;
  // Written by some bank layouts.
  std::string Fone, Mensagem;
  // A short notice to the payer.
  std::string Aviso;
  std::string NomeAvalista() const { return fSacadoAvalista->NomeAvalista; }

 private:
  std::unique_ptr<TVozuSacadoAvalista> fSacadoAvalista;
};

}  // namespace vero::boleto
