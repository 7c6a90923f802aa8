#include "monitor/config/ConfigNFSe.h"

#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::monitor {

namespace {

using enum TTipoChave;

constexpr TChaveConfig kNFSe[] = {
    {"NFSe", "LayoutProvedor", Inteiro, 0, VERO_CAMPO_CONFIG(NFSe.LayoutProvedor)},
    {"NFSe", "CodigoMunicipio", Inteiro, 0, VERO_CAMPO_CONFIG(NFSe.CodigoMunicipio)},
    {"NFSe", "NomeMunicipio", Texto, "", VERO_CAMPO_CONFIG(NFSe.NomeMunicipio)},
    {"NFSe", "UFMunicipio", Texto, "", VERO_CAMPO_CONFIG(NFSe.UFMunicipio)},
    {"NFSe", "Usuario", Texto, "", VERO_CAMPO_CONFIG(NFSe.Usuario)},
    {"NFSe", "Senha", TextoCifradoOuClaro, "", VERO_CAMPO_CONFIG(NFSe.Senha)},
    {"NFSe", "ChaveAcesso", TextoCifradoOuClaro, "", VERO_CAMPO_CONFIG(NFSe.ChaveAcesso)},
    {"NFSe", "ChaveAutenticacao", TextoCifradoOuClaro, "", VERO_CAMPO_CONFIG(NFSe.ChaveAutenticacao)},
    {"NFSe", "FraseSecreta", TextoCifradoOuClaro, "", VERO_CAMPO_CONFIG(NFSe.FraseSecreta)},
    {"NFSe", "CNPJEmitente", Texto, "", VERO_CAMPO_CONFIG(NFSe.CNPJEmitente)},
    {"NFSe", "IMEmitente", Texto, "", VERO_CAMPO_CONFIG(NFSe.IMEmitente)},
    {"NFSe", "NomeEmitente", Texto, "", VERO_CAMPO_CONFIG(NFSe.NomeEmitente)},
    {"NFSe", "MontarAutoPathSchema", Booleano, true, VERO_CAMPO_CONFIG(NFSe.MontarAutoPathSchema)},
    {"NFSe", "ValidarSchema", Booleano, true, VERO_CAMPO_CONFIG(NFSe.ValidarSchema)},
    {"NFSe", "VersaoNFSe", Texto, "", VERO_CAMPO_CONFIG(NFSe.VersaoNFSe)},
    {"NFSe", "ConsultarLoteAposEnvio", Booleano, true, VERO_CAMPO_CONFIG(NFSe.ConsultarLoteAposEnvio)},
    {"NFSe", "ConsultarAposCancelar", Booleano, true, VERO_CAMPO_CONFIG(NFSe.ConsultarAposCancelar)},
    {"NFSe", "NomePrefeitura", Texto, "", VERO_CAMPO_CONFIG(NFSe.NomePrefeitura)},
    {"NFSe", "CNPJPrefeitura", Texto, "", VERO_CAMPO_CONFIG(NFSe.CNPJPrefeitura)},
    {"NFSe", "NomeLongoNFSe", Booleano, true, VERO_CAMPO_CONFIG(NFSe.NomeLongoNFSe)},
    {"NFSe", "IEEmitente", Texto, "", VERO_CAMPO_CONFIG(NFSe.IEEmitente)},
    {"NFSe", "EnderecoEmitente", Texto, "", VERO_CAMPO_CONFIG(NFSe.EnderecoEmitente)},
    {"NFSe", "NumeroEmitente", Texto, "", VERO_CAMPO_CONFIG(NFSe.NumeroEmitente)},
    {"NFSe", "BairroEmitente", Texto, "", VERO_CAMPO_CONFIG(NFSe.BairroEmitente)},
    {"NFSe", "ComplementoEmitente", Texto, "", VERO_CAMPO_CONFIG(NFSe.ComplementoEmitente)},
    {"NFSe", "CEPEmitente", Texto, "", VERO_CAMPO_CONFIG(NFSe.CEPEmitente)},
    {"NFSe", "EmailEmitente", Texto, "", VERO_CAMPO_CONFIG(NFSe.EmailEmitente)},
    {"NFSe", "FoneEmitente", Texto, "", VERO_CAMPO_CONFIG(NFSe.FoneEmitente)},
};

}  // namespace

TTabelaChaves ChavesNFSe() { return kNFSe; }

}  // namespace vero::monitor
