#pragma once
// Section "NFSe" of the store: the municipal service notes' city, issuer,
// web-service credentials and options; each field bears its key's name.

#include <cstdint>
#include <string>

#include "monitor/config/ConfigChave.h"

namespace vero::monitor {

struct TNFSeConfig {
  int32_t LayoutProvedor = 0;
  int32_t CodigoMunicipio = 0;
  std::string NomeMunicipio;
  std::string UFMunicipio;
  std::string Usuario;
  // Secrets: enciphered in the file.
  std::string Senha;
  std::string ChaveAcesso;
  std::string ChaveAutenticacao;
  std::string FraseSecreta;
  std::string CNPJEmitente;
  std::string IMEmitente;
  std::string NomeEmitente;
  bool MontarAutoPathSchema = true;
  // Off: the providers' schema check is skipped.
  bool ValidarSchema = true;
  // The layout version NFSE.SetVersaoDF set; empty: the one the city or
  // the layout gives.
  std::string VersaoNFSe;
  bool ConsultarLoteAposEnvio = true;
  bool ConsultarAposCancelar = true;
  std::string NomePrefeitura;
  std::string CNPJPrefeitura;
  bool NomeLongoNFSe = true;
  std::string IEEmitente;
  std::string EnderecoEmitente;
  std::string NumeroEmitente;
  std::string BairroEmitente;
  std::string ComplementoEmitente;
  std::string CEPEmitente;
  std::string EmailEmitente;
  std::string FoneEmitente;
};

TTabelaChaves ChavesNFSe();

}  // namespace vero::monitor
