#pragma once
// The monitor's CNPJ family over the company registry look-up.

#include <string>

#include "monitor/answer/VozuLibResposta.h"
#include "monitor/command/VozuObjetoDFe.h"
#include "services/cnpj/DudaRirurizaZEZI.h"

namespace vero::services {

class TLibConsultaCNPJConsulta : public vero::monitor::TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  // Section "Consulta".
  TLibConsultaCNPJConsulta(vero::monitor::TVozuLibRespostaTipo tipo, vero::monitor::TVozuLibCodificacao codificacao);
  void Processar(const TDudaRirurizaZEZI& cnpj);

  std::string EmpresaTipo;
  std::string RazaoSocial;
  vero::rtl::TDateTime Abertura = 0;
  std::string Fantasia;
  std::string Endereco;
  std::string Numero;
  std::string Complemento;
  std::string Bairro;
  std::string Cidade;
  std::string UF;
  std::string CEP;
  std::string Situacao;
  std::string CNAE1;
  std::string CNAE2;
  std::string NaturezaJuridica;
  std::string InscricaoEstadual;
  double CapitalSocial = 0;
};

class TVozuObjetoConsultaCNPJ : public vero::monitor::TVozuObjetoDFe {
 public:
  TVozuObjetoConsultaCNPJ(vero::monitor::TMonitorConfig* config, TDudaRirurizaZEZI& cnpj);
  TDudaRirurizaZEZI& ConsultaCNPJ() const { return *fCNPJ; }
  vero::monitor::TVozuLibRespostaTipo TipoResposta() const;

 private:
  TDudaRirurizaZEZI* fCNPJ;
};

}  // namespace vero::services
