// The shaders this unit's components draw with, declared by name for Shader::Find.
