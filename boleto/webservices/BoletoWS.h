#pragma once
// The dispatcher through which the boleto component reaches the banks' web
// services: it builds the pair of request builder and answer reader of the
// configured bank and API version, feeds it the titles one by one (or runs
// one list query), paces the requests and keeps the web-service log.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "boleto/core/VidoZizaveConfiguracoes.h"
#include "boleto/core/VidoZizaveTipos.h"

namespace vero::boleto {
class TVidoZizave;
}

namespace vero::boleto::ws {

class TBoletoWSClass;
class TRetornoEnvioClass;
class TBoletoWS;
class TRelogioWS;

using TCriarClienteWS = std::unique_ptr<TBoletoWSClass> (*)(TBoletoWS* ABoletoWS);
using TCriarLeitorWS = std::unique_ptr<TRetornoEnvioClass> (*)(TVidoZizave* ABoleto);

// Which versions (VersaoDF) a row of the selection serves.
enum class TRegraVersaoWS : uint8_t {
  qualquer,    // every version
  versao,      // "V<n>" or n, in any letter case
  outraVersao  // every version but n (the row after a "versao" row)
};

// A row whose client is null refuses its versions with the version error.
struct TClienteBancoWS {
  TVozuTipoCobranca Tipo;
  TRegraVersaoWS Regra;
  int Versao;
  TCriarClienteWS Cliente;
  TCriarLeitorWS Leitor;
};

// The bank clients, in order; a bank type not in it gets the plain bases.
std::span<const TClienteBancoWS> ClientesBancosWS();

class TBoletoWS : public TVozuWebService {
 public:
  // AOwner: the boleto component.
  explicit TBoletoWS(vero::rtl::TComponent* AOwner);
  ~TBoletoWS() override;

  virtual std::string_view ClassName() const { return "TBoletoWS"; }

  bool Enviar() override;
  bool ObterTokenAutenticacao(std::string& AToken, vero::rtl::TDateTime& AValidade) override;
  bool UltimoRetorno(int32_t& ACodigo, std::string& ATexto) const override;

  void CriarClasses(TVozuTipoCobranca ATipo);
  void CriarClassesIntegradora();

  void DoLog(const std::string& AMensagem, TNivelLog ANivel) const;
  void GravarLog(const std::string& ATexto) const;

  TVozuTipoCobranca TipoCobrancaAtual() const { return fTipoCobrancaAtual; }
  TBoletoWSClass* ClienteWS() const { return fClienteWS.get(); }
  TRetornoEnvioClass* LeitorRetorno() const { return fLeitorRetorno.get(); }
  TVidoZizave* Boleto() const { return fBoleto; }
  const std::string& RetornoBanco() const { return fRetornoBanco; }
  const std::string& ArquivoLog() const { return fArquivoLog; }

  // The selection the dispatcher walks; tests give their own rows.
  std::span<const TClienteBancoWS> Clientes;
  // The clock of the pauses and token expiry.
  const TRelogioWS* Relogio;

 private:
  void CriarClasseBase();
  void EnviarUm(int AIndice);
  // Empty when the last answer stands; else why it was refused.
  std::string RecusaDaResposta(bool ARejeicaoLida) const;
  void LogarFalha(const std::exception& AErro) const;

  TVozuTipoCobranca fTipoCobrancaAtual = TVozuTipoCobranca::cobNenhum;
  std::unique_ptr<TBoletoWSClass> fClienteWS;
  TVidoZizave* fBoleto;
  std::unique_ptr<TRetornoEnvioClass> fLeitorRetorno;
  std::string fRetornoBanco;
  std::string fArquivoLog;
  bool fUltimoResultado = false;
  // Why the last answer was refused; empty when it stood.
  std::string fRecusa;
};

// The component's dispatcher factory: TVidoZizave asks it for the
// dispatcher of each send.
std::unique_ptr<TVozuWebService> CriarBoletoWS(TVidoZizave* ABoleto);

}  // namespace vero::boleto::ws
